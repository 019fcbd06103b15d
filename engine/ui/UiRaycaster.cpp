#include "engine/ui/UiRaycaster.h"

#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiTreeWalker.h"

namespace sf {

UiHit UiRaycaster::Raycast(const World& world, Vec2 screenPixels) {
  // The walk goes in draw order, so the last graphic that holds the point is the topmost.
  UiGraphic* top = nullptr;
  UiTreeWalker::Walk(world, [&](const UiVisit& visit) {
    if (!visit.interactable || !visit.blocksRaycasts || !visit.frame.Contains(screenPixels)) return;
    UiTreeWalker::ForEach<UiGraphic>(visit.node, [&](UiGraphic& graphic) {
      if (graphic.Enabled() && graphic.raycastTarget) top = &graphic;
    });
  });
  if (!top) return {};
  return {top, HandlerFor(*top)};
}

Behaviour* UiRaycaster::HandlerFor(const UiGraphic& graphic) {
  for (const Node* n = &graphic.GetNode(); n; n = n->Parent()) {
    for (const auto& b : n->Behaviours())
      if (!b->IsDestroying() && b->IsActiveAndEnabled() && AsHandler(b.get())) return b.get();
    if (n->GetBehaviour<Canvas>()) break;  // a control never reaches across its canvas
  }
  return nullptr;
}

UiPointerHandler* UiRaycaster::AsHandler(Behaviour* behaviour) {
  return dynamic_cast<UiPointerHandler*>(behaviour);
}

}  // namespace sf
