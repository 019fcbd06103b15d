/*
 * Computes the scale between canvas units and screen pixels and lists a world's canvases in draw
 * order. Enabling a canvas registers it in a list shared by all worlds and gives it a fresh order
 * number; disabling or destroying it takes it out. InDrawOrder filters that list by world and
 * sorts the result.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace sf {

namespace {
// The live canvases of every world, so finding a world's canvases each frame
// does not mean looking through all of its behaviours. Main thread only.
std::vector<Canvas*>& LiveCanvases() {
  static std::vector<Canvas*> live;
  return live;
}
uint64_t nextEnabledOrder = 1;
}  // namespace

void Canvas::OnEnable() {
  // Enabling again takes a new number, so the canvas moves above others of equal sortOrder.
  enabledOrder_ = nextEnabledOrder++;
  LiveCanvases().push_back(this);
}

void Canvas::OnDisable() { std::erase(LiveCanvases(), this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }  // in case it goes without being disabled

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  // A size that is zero or negative has no usable ratio or logarithm; scale 1 also keeps Size()
  // from dividing by zero.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; match 0.5 blends them to 0.5, a scale
  // of about 1.41.
  return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

float Canvas::ExpandScaleFor(Vec2 screen, Vec2 reference) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  // A 1920x1080 screen against 1080x1920 has ratios 1.78 and 0.5625, so 0.5625 wins.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 Canvas::ScreenSize() const {
  const Input* input = GetWorld().Find<Input>();
  return input ? input->ScreenSize() : Input::kDefaultScreenSize;
}

float Canvas::ScaleFactor() const {
  if (scaleMode == CanvasScaleMode::Expand) return ExpandScaleFor(ScreenSize(), referenceResolution);
  return ScaleFor(ScreenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

UiFrame Canvas::RootFrame() const {
  float scale = ScaleFactor();
  Vec2 size = ScreenSize() / scale;
  return {Affine2::Scaling({scale, scale}), {0, 0, size.x, size.y}};
}

std::vector<Canvas*> Canvas::InDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : LiveCanvases())
    if (&c->GetWorld() == &world && !c->IsDestroying()) canvases.push_back(c);
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    // The order numbers are unique, so ties resolve the same way each time although std::sort is
    // not stable.
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->enabledOrder_ < b->enabledOrder_;
  });
  return canvases;
}

}  // namespace sf
