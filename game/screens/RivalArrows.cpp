/*
 * Keeps one arrow per rival and updates them all in LateUpdate. TakeNewBots first adds an entry
 * for each living bot that has none, then Refresh hides, fades, places and tints each arrow. The
 * entries in pointers_ tie a bot to its arrow and its current alpha; the entry of a dead bot
 * stays, with its arrow inactive.
 */
#include "game/screens/RivalArrows.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/screens/FadeStep.h"

namespace sf {

namespace {
/// Where `world` lands on the camera's screen; a point behind the eye is mirrored in front of it,
/// so that its arrow still points the way to turn.
ViewportPoint SeenFrom(const Camera& camera, Vec3 world, float aspect) {
  ViewportPoint p = WorldToViewport(camera, world, aspect);
  if (p.inFront) return p;
  const Node& eye = camera.GetNode();
  Vec3 forward = eye.Forward().Normalized();
  Vec3 offset = world - eye.Position();
  float depth = Dot(offset, forward);
  // Reflects the point through the eye's plane: with forward (0, 0, 1), an offset of (2, 0, -5)
  // has depth -5 and becomes (2, 0, 5), keeping its sideways part. The small extra push forward
  // keeps a point lying exactly in that plane from staying at depth 0.
  Vec3 mirrored =
      eye.Position() + offset - forward * (2 * depth) + forward * std::max(camera.nearClip, 0.001f);
  return WorldToViewport(camera, mirrored, aspect);
}
}  // namespace

UiImage* RivalArrows::ArrowOf(const EnemyScript& bot) const {
  for (const Pointer& p : pointers_)
    if (p.bot.Get() == &bot) return p.arrow.Get();
  return nullptr;
}

bool RivalArrows::HasArrow(const Node& spinner) const {
  for (const Pointer& p : pointers_)
    if (const EnemyScript* bot = p.bot.Get(); bot && &bot->GetNode() == &spinner) return true;
  return false;
}

void RivalArrows::LateUpdate() {
  TakeNewBots();
  World& world = GetWorld();
  const bool inPlay = GameManager::GetGameState() == GameState::Start;
  // Outside play the camera is null, which makes Refresh hide every arrow.
  const Camera* camera = inPlay ? MainCamera() : nullptr;
  const Input* input = world.Find<Input>();
  Vec2 screen = input ? input->ScreenSize() : Input::kDefaultScreenSize;
  // A screen height of 0 would divide by zero, so the aspect falls back to 1.
  float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  auto* area = GetNode().GetBehaviour<RectTransform>();
  Vec2 canvasSize = area ? area->Size() : Vec2{};
  // Unscaled time, so the fade takes equally long at any time scale.
  float fadeStep = world.GetClock().UnscaledDeltaTime() / kFadeSeconds;
  for (Pointer& pointer : pointers_) Refresh(pointer, camera, aspect, canvasSize, fadeStep);
}

void RivalArrows::TakeNewBots() {
  PlayersSpawner* spawner = PlayersSpawner::Instance();
  if (!spawner) return;
  for (const Handle<Node>& spinner : spawner->players) {
    // Asked every frame: a spinner that has its arrow is passed over before its behaviours are searched.
    if (!spinner || HasArrow(*spinner)) continue;
    EnemyScript* bot = spinner->GetBehaviour<EnemyScript>();
    if (!bot || bot->Dead()) continue;
    pointers_.push_back(Pointer{Handle<EnemyScript>(bot), Handle<UiImage>(&MakeArrow()), 0});
  }
}

const Camera* RivalArrows::MainCamera() {
  const Camera* kept = camera_.Get();
  // The kept camera is looked up again only when it is gone, disabled or no longer the main one.
  if (!kept || !kept->Enabled() || !kept->isMain) camera_ = Handle<Camera>(MainCameraOf(GetWorld()));
  return camera_.Get();
}

void RivalArrows::Refresh(Pointer& pointer, const Camera* camera, float aspect, Vec2 canvasSize,
                          float fadeStep) {
  UiImage* arrow = pointer.arrow.Get();
  if (!arrow) return;
  EnemyScript* bot = pointer.bot.Get();
  if (!camera || !bot || bot->Dead()) {
    // Reset along with the hiding, so an arrow that returns fades in from nothing.
    pointer.alpha = 0;
    arrow->GetNode().SetActive(false);
    return;
  }
  Vec3 at = bot->GetNode().Position();
  // The arrow is wanted while its bot is out of view; the alpha moves by this frame's step instead
  // of switching at once.
  pointer.alpha = FadeStep(pointer.alpha, !InView(*camera, at, aspect, -kSeenBeyondEdge), fadeStep);
  arrow->GetNode().SetActive(pointer.alpha > 0);
  if (pointer.alpha <= 0) return;
  ViewportPoint seen = SeenFrom(*camera, at, aspect);
  // Turns viewport coordinates into an offset from the canvas centre: on a canvas 1000 wide, x =
  // 0.5 gives 0 and x = 1 gives 500.
  Vec2 towards{(seen.x - 0.5f) * canvasSize.x, (seen.y - 0.5f) * canvasSize.y};
  EdgeSpot spot = EdgeSpotTowards(canvasSize, insets, towards);
  if (auto* rect = arrow->GetNode().GetBehaviour<RectTransform>()) {
    rect->anchoredPosition = spot.position;
    rect->SetRotation(spot.degrees);
  }
  // Copied so that the fade's alpha does not alter the bot's own colour.
  Color tint = bot->primaryColor;
  tint.a = pointer.alpha;
  arrow->color = tint;
}

UiImage& RivalArrows::MakeArrow() {
  Node& node = GetNode().CreateChild("rivalArrow" + std::to_string(pointers_.size()));
  auto& rect = node.AddBehaviour<RectTransform>();
  rect.SetSize({arrowSize, arrowSize});
  auto& image = node.AddBehaviour<UiImage>();
  image.sprite = arrowSprite;
  image.preserveAspect = true;
  image.raycastTarget = false;  // never takes a finger meant for steering
  // Stays inactive until Refresh gives it an alpha above 0, so it never appears unplaced.
  node.SetActive(false);
  return image;
}

}  // namespace sf
