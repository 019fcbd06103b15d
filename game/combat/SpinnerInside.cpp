/*
 * Turns the model a little on each Update, in proportion to rotSpeed, and paints its materials
 * from a colour set. Start and StartRotation load rotSpeed from the tuning values, while
 * StopRotation hands it to a tween that lowers it to 0, so Update needs no notion of death or
 * revival. SetColors paints first and then reads the main colour back from the renderer for the
 * trails.
 */
#include "game/combat/SpinnerInside.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/services/Console.h"

namespace sf {

namespace {
constexpr float kStopDuration = 3.0f;  // seconds a dead spinner takes to stand still
constexpr float kTrailAlpha = 0.55f;

/// The tuning speed, or none when the scene has no console to read it from.
const Controllers* Tuning() { return Console::GetControllers(); }
}  // namespace

void SpinnerInside::Start() {
  if (ui) return;
  if (const Controllers* c = Tuning()) {
    ChangeRotation(*c);
  } else {
    Log::Warnf("SpinnerInside on '{}': no tuning values in this scene, spin speed stays {}", GetNode().Name(),
               rotSpeed);
  }
}

void SpinnerInside::Update() {
  Node& node = GetNode();
  float degrees = rotSpeed * GetWorld().GetClock().DeltaTime();
  // Multiplying on the right turns the model about its own axis, whatever its present tilt. A
  // speed of 600 over a 0.02 s frame adds 12 degrees.
  node.SetLocalRotation(node.LocalRotation() * Quat::AngleAxis(degrees, Vec3::Forward()));
}

void SpinnerInside::SetColors(const Palette& colors, TrailRenderer* trail,
                              const std::vector<ParticleSystem*>& trails) {
  MeshRenderer* renderer = rend.Get();
  if (!renderer) {
    Log::Warnf("SpinnerInside on '{}': no renderer to paint", GetNode().Name());
    return;
  }
  const size_t slots = renderer->materials.size();
  // With materialIndex {2, 0, 1}, colour 0 lands on material 2. A list that is too short ends the
  // loop, while a bad index or an unreadable colour costs just its own entry.
  for (size_t i = 0; i < slots; ++i) {
    if (i >= colors.size() || i >= materialIndex.size()) {
      Log::Warnf(
          "SpinnerInside on '{}': colour set of {} and {} material indices for {} materials; the rest "
          "keep their colours",
          GetNode().Name(), colors.size(), materialIndex.size(), slots);
      break;
    }
    const int slot = materialIndex[i];
    if (slot < 0 || static_cast<size_t>(slot) >= slots) {
      Log::Warnf("SpinnerInside on '{}': material index {} is not one of its {} materials", GetNode().Name(),
                 slot, slots);
      continue;
    }
    if (auto parsed = Color::ParseHtml("#" + colors[i])) {
      renderer->materials[static_cast<size_t>(slot)].color = *parsed;
    } else {
      Log::Warnf("SpinnerInside on '{}': colour '{}' is not six hex digits; material {} keeps its colour",
                 GetNode().Name(), Log::Shortened(colors[i]), slot);
    }
  }

  // Read after the loop so the trails get the new main colour; if that material was not painted,
  // they take the colour it already had.
  const Color p = GetPrimaryColor();
  if (trail) {
    trail->startColor = Color{p.r, p.g, p.b, kTrailAlpha};
    trail->endColor = Color{p.r, p.g, p.b, 0};
  }
  for (ParticleSystem* fire : trails)
    if (fire) fire->startColor = Color{p.r, p.g, p.b, kTrailAlpha};
}

Color SpinnerInside::GetPrimaryColor() const {
  MeshRenderer* renderer = rend.Get();
  if (!renderer || primaryMaterialIndex < 0 ||
      static_cast<size_t>(primaryMaterialIndex) >= renderer->materials.size()) {
    Log::Warnf("SpinnerInside on '{}': no material {} for the main colour; white instead", GetNode().Name(),
               primaryMaterialIndex);
    return Color::White();
  }
  return renderer->materials[static_cast<size_t>(primaryMaterialIndex)].color;
}

void SpinnerInside::StopRotation() {
  // A repeated stop starts a fresh slowdown from the current speed instead of leaving two tweens
  // writing rotSpeed.
  rotTween.Kill();
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) {
    rotSpeed = 0;
    return;
  }
  Handle<SpinnerInside> self(this);
  rotTween = tweens
                 ->To<float>([self] { return self->rotSpeed; },
                             [self](const float& v) { self->rotSpeed = v; }, 0.0f, kStopDuration)
                 .SetTarget(this)
                 .SetLink([self] { return static_cast<bool>(self); });
}

void SpinnerInside::StartRotation() {
  // The slowdown has to end first, or it would go on pulling the restored speed to 0. Without
  // tuning values the spin keeps whatever speed the slowdown had reached.
  rotTween.Kill();
  if (const Controllers* c = Tuning()) ChangeRotation(*c);
}

void SpinnerInside::ChangeRotation(const Controllers& c) { rotSpeed = c.rotationSpeed; }

}  // namespace sf
