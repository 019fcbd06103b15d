/*
 * Resolves a frame from the top down by recursion: the canvas or the bare screen starts it, and
 * RectTransforms below lay themselves out in the frame above.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sf {

Canvas* CanvasOf(const Node& node) { return node.GetBehaviourInParent<Canvas>(); }

UiFrame ScreenFrame(const Node& node) {
  const Input* input = node.GetWorld().Find<Input>();
  Vec2 size = input ? input->ScreenSize() : Input::kDefaultScreenSize;
  return {Affine2::Identity(), {0, 0, size.x, size.y}};
}

UiFrame FrameOf(const Node& node) {
  // Tested first, so a RectTransform on the canvas node itself is not consulted here.
  if (const Canvas* canvas = node.GetBehaviour<Canvas>()) return canvas->RootFrame();
  UiFrame parent = node.Parent() ? FrameOf(*node.Parent()) : ScreenFrame(node);
  if (const auto* rect = node.GetBehaviour<RectTransform>()) return rect->LayoutIn(parent);
  return parent;
}

}  // namespace sf
