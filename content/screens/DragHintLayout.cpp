/*
 * Lays an area over the canvas that carries the DragHint behaviour, and inside it a smaller node
 * with the text, the track and the finger. The behaviour gets the inner node's CanvasGroup and the
 * finger's rectangle, its handles on what is shown and what sweeps.
 */
#include "content/screens/DragHintLayout.h"

#include "content/screens/ScreenWidgets.h"
#include "content/sprites/GuideSprites.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/DragHint.h"

namespace sf {

namespace {
using namespace anchors;

constexpr Vec2 kHintAt{0, 260};  // from the bottom: well below the spinner, on tall and wide screens
constexpr Vec2 kHintSize{700, 330};
// The track runs 60 units past kSweepReach on each side, so its ends stay beyond the fingertip at
// the full sweep.
constexpr Vec2 kTrackSize{2 * DragHint::kSweepReach + 120, 26};
constexpr float kTrackY = 10;
constexpr Vec2 kFingerSize{128, 160};
}  // namespace

DragHint& BuildDragHint(Node& canvas) {
  RectTransform& area = AddFill(canvas, "dragHintArea");
  DragHint& guide = area.GetNode().AddBehaviour<DragHint>();

  RectTransform& hint = AddRect(area.GetNode(), "dragHint", {kBottom, kHintAt, kHintSize});
  Node& node = hint.GetNode();
  auto& group = node.AddBehaviour<CanvasGroup>();
  group.interactable = false;
  group.blocksRaycasts = false;

  UiText& text =
      AddText(node, "dragHintText", "DRAG TO STEER", 72, {kTop, {0, -10}, {kHintSize.x, 100}, {0.5f, 1}});
  text.color = palette::kHighlight;
  text.raycastTarget = false;
  UiImage& track = AddBox(node, "dragHintTrack", palette::kPill, {kCenter, {0, kTrackY}, kTrackSize});
  track.borderScale = 0.3f;  // a thin pill
  track.raycastTarget = false;
  // The fingertip rests on the track; the hand hangs below it.
  UiImage& finger = AddIcon(node, "dragHintFinger", DragFingerSprite(),
                            {kCenter, {0, kTrackY + 20}, kFingerSize, {0.5f, 1}});
  finger.raycastTarget = false;

  // Only the inner node is switched off. DragHint sits on the area above it, which stays active,
  // so the hint starts hidden without stopping the behaviour that controls it.
  node.SetActive(false);
  guide.hint = &group;
  guide.finger = finger.GetNode().GetBehaviour<RectTransform>();
  return guide;
}

}  // namespace sf
