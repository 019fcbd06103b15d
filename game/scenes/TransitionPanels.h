// TransitionPanels: the panels one transition animation draws with, made on
// the transition canvas. Every panel is a plain image anchored at the centre
// of the canvas, scale (1, 1, 0), drawn above everything made on the canvas
// before it, and it catches touches, so nothing under it can be pressed while
// it is there. The set remembers its panels weakly: destroying them is safe
// whenever they, or the canvas, have already gone with their scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"

namespace sf {

class RectTransform;
class Scene;
class UiImage;

class TransitionPanels {
 public:
  static constexpr const char* kBackPanel = "LoadingPanel01";
  static constexpr const char* kFrontPanel = "LoadingPanel02";

  /// Panels on `canvas`, sized for a canvas of `screen` units.
  TransitionPanels(Node& canvas, Vec2 screen);

  /// A panel over the whole screen: size `screen`, at the centre, pivot in its middle.
  UiImage& Add(const char* name, Color color);
  /// Destroys every panel of the set at the end of the frame.
  void DestroyAll();
  /// Panels of the set that still exist.
  size_t LiveCount() const;

  /// Puts the panel's pivot at `position` from the canvas centre, with this pivot and size.
  static void Place(UiImage& panel, Vec2 pivot, Vec2 position, Vec2 size);
  /// Turns the panel into a circle of `diameter` showing `sprite`, its middle at `position`.
  static void MakeCircle(UiImage& panel, std::shared_ptr<const Image> sprite, float diameter, Vec2 position);
  static RectTransform& RectOf(UiImage& panel);
  /// True while a transition panel is up in `scene`, taking every tap under it.
  static bool Cover(const Scene& scene);

 private:
  Handle<Node> canvas_;
  Vec2 screen_;
  std::vector<Handle<Node>> panels_;
};

}  // namespace sf
