/*
 * Makes full-screen panels on a canvas and keeps weak handles to them for later removal, while
 * static helpers reshape single panels for slides and circles. Cover searches a scene by the two
 * fixed panel names instead of the handles, so it finds panels from any set, and panels must be
 * added under those names to be seen.
 */
#include "game/scenes/TransitionPanels.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace sf {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
/// Panels are flat: their depth scale is 0, as for any picture laid on the canvas.
constexpr Vec3 kPanelScale{1, 1, 0};
}  // namespace

TransitionPanels::TransitionPanels(Node& canvas, Vec2 screen) : canvas_(&canvas), screen_(screen) {}

UiImage& TransitionPanels::Add(const char* name, Color color) {
  Node& node = canvas_->CreateChild(name);
  node.SetLocalScale(kPanelScale);
  node.AddBehaviour<RectTransform>().Place(kCentre, kCentre, {0, 0}, screen_);
  UiImage& image = node.AddBehaviour<UiImage>();
  image.color = color;
  image.raycastTarget = true;
  panels_.push_back(&node);
  return image;
}

void TransitionPanels::DestroyAll() {
  // A handle whose node has gone gives null and is skipped; clearing the list makes a second call
  // do nothing.
  for (Handle<Node>& panel : panels_)
    if (Node* node = panel.Get()) node->GetWorld().Destroy(node);
  panels_.clear();
}

size_t TransitionPanels::LiveCount() const {
  return static_cast<size_t>(std::count_if(panels_.begin(), panels_.end(), [](const Handle<Node>& panel) {
    // A node awaiting destruction can still be reached through its handle, so it is left out of
    // the count.
    return panel && !panel->IsDestroying();
  }));
}

void TransitionPanels::Place(UiImage& panel, Vec2 pivot, Vec2 position, Vec2 size) {
  // The anchor stays at the centre whatever the pivot, which keeps `position` an offset from the
  // canvas centre.
  RectOf(panel).Place(kCentre, pivot, position, size);
}

void TransitionPanels::MakeCircle(UiImage& panel, std::shared_ptr<const Image> sprite, float diameter,
                                  Vec2 position) {
  panel.sprite = std::move(sprite);
  Place(panel, kCentre, position, {diameter, diameter});
}

RectTransform& TransitionPanels::RectOf(UiImage& panel) {
  // Needs a panel made by Add, which gives the node its RectTransform; the result is not checked
  // for null.
  return *panel.GetNode().GetBehaviour<RectTransform>();
}

bool TransitionPanels::Cover(const Scene& scene) {
  return scene.FindDeep(kBackPanel) != nullptr || scene.FindDeep(kFrontPanel) != nullptr;
}

}  // namespace sf
