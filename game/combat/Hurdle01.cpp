/*
 * Runs a hazard from its colour pick to its explosion. Start colours the model and spawns the
 * counter display, and spinner contacts then lower collideCount until the one that reaches 0
 * schedules Explode. Destroying the hazard's node also takes down the display, which is a node of
 * its own.
 */
#include "game/combat/Hurdle01.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/combat/HurdleTimer.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"

namespace sf {

void Hurdle01::Start() {
  if (hurdleColors.empty()) {
    Log::Warn("Hazard colours are not a list of colour strings; the hazard keeps its model colour");
  } else {
    const std::string& pick = hurdleColors[static_cast<size_t>(
        GetWorld().GetRandom().Below(static_cast<int>(hurdleColors.size())))];
    if (auto* r = rend.Get()) {
      // The list holds its colours without the leading "#", which the parser is given here.
      if (auto c = Color::ParseHtml("#" + pick)) {
        r->SetColor(0, *c);
      } else {
        Log::Warnf("Hazard colour '{}' does not parse; the hazard keeps its model colour",
                   Log::Shortened(pick));
      }
    }
  }
  if (hurdleCounterPrefab.build) {
    Node& display = GetWorld().Instantiate(hurdleCounterPrefab, GetNode().Position(), Quat{});
    if (auto* timer = display.GetBehaviour<HurdleTimer>()) {
      hurdleTimer = timer;
      timer->platformPoint = platformPoint;
      timer->SetCounter(collideCount);
    }
  }
}

void Hurdle01::Update() {
  if (rotate) {
    // Scaled by frame time, so the turning rate is the same at every frame rate: a 0.02 s frame
    // turns 2 degrees.
    float turn = kTurnSpeed * GetWorld().GetClock().DeltaTime();
    GetNode().SetLocalRotation(GetNode().LocalRotation() * Quat::AngleAxis(turn, Vec3::Up()));
  }
  if (Node* p = platformPoint.Get()) GetNode().SetPosition(p->Position());
}

void Hurdle01::OnCollisionEnter(const Collision& collision) {
  Node* other = collision.node.Get();
  if (!other || !(other->CompareTag(K::Tag::Player) || other->CompareTag(K::Tag::Enemy))) return;
  // Hits after arming are ignored, so the count rests at 0 and Explode is scheduled once.
  if (exploding) return;
  --collideCount;
  if (auto* timer = hurdleTimer.Get()) timer->SetCounter(collideCount);
  if (collideCount > 0) return;
  exploding = true;
  if (auto* camera = GetWorld().Find<MatchCamera>()) camera->ShakeLong();
  Invoke("Explode", kArmedDelay, [this] { Explode(); });
}

void Hurdle01::Explode() {
  World& world = GetWorld();
  if (auto* camera = world.Find<MatchCamera>()) camera->ShakeHard();
  // Read now rather than when arming, because Update keeps moving and turning the hazard during
  // the delay.
  Vec3 at = GetNode().Position();
  Quat rotation = GetNode().Rotation();
  if (explodingRadiusPrefab.build) world.Instantiate(explodingRadiusPrefab, at, rotation);
  if (explosionEffectPrefab.build) world.Instantiate(explosionEffectPrefab, at, rotation);
  world.Destroy(&GetNode());
}

void Hurdle01::OnDestroy() {
  if (auto* timer = hurdleTimer.Get()) GetWorld().Destroy(&timer->GetNode());
}

}  // namespace sf
