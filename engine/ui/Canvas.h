// Canvas: the root of one piece of user interface. Every UI node below it
// carries a RectTransform and is laid out in canvas units, a portrait space of
// the reference resolution (1080x1920) stretched to the screen by one uniform
// scale. The scale blends how the width and the height compare with the
// reference, in log space:
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// so 0 keeps the reference width across the screen, 1 keeps its height, and
// the default 0.5 splits the difference evenly (a 1920x1080 screen gets scale
// 1). With the Expand mode the scale is instead the smaller of the width's and
// the height's ratios, so the whole reference rect always fits on screen and
// the canvas grows past it along the longer side only. The canvas fills the whole screen: its rect is the
// screen size divided by the scale, with (0,0) at the bottom-left. Several canvases draw and take pointer
// presses in sortOrder (higher is on top; equal orders go by the time they were enabled). The screen size
// comes from the world's Input service (the default portrait window when there is none). The canvas node
// itself needs no RectTransform; one there is ignored. A canvas below another
// canvas's node is a canvas of its own: it fills the screen and keeps its
// own sortOrder, and only CanvasGroups above it reach into it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiFrame.h"

namespace sf {

class World;

/// How a canvas scales its reference rect to the screen.
enum class CanvasScaleMode {
  MatchWidthOrHeight,  ///< blend the width's and the height's ratios by matchWidthOrHeight
  Expand,              ///< the smaller ratio: the reference rect always fits on screen
};

class Canvas : public Behaviour {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  Vec2 referenceResolution = kReferenceResolution;
  CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
  /// 0: match the width, 1: match the height; values between blend in log space.
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The screen size in pixels this canvas lays out for.
  Vec2 ScreenSize() const;
  /// The canvas size in canvas units (the screen divided by the scale).
  Vec2 Size() const;
  /// The canvas's own frame: the whole screen, in canvas units.
  UiFrame RootFrame() const;

  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The scale for a screen size, reference and match factor (what ScaleFactor computes).
  static float ScaleFor(Vec2 screen, Vec2 reference, float match);
  /// The Expand mode's scale: the reference fits the screen on both axes.
  static float ExpandScaleFor(Vec2 screen, Vec2 reference);
  /// The active, enabled canvases of the world from the bottom one to the top one.
  static std::vector<Canvas*> InDrawOrder(const World& world);

 private:
  uint64_t enabledOrder_ = 0;  // when it was last enabled, to order equal sortOrders
};

}  // namespace sf
