/*
 * Finds a UI node by name and takes a snapshot of it. FindUi gathers the nodes of that name from
 * the active scene, then the persistent one, and picks the best by rank. Describe fills in text
 * and placement for any node, returns early for a hidden one, and only then tests the screen, the
 * control and a raycast at the centre.
 */
#include "engine/ui/UiQuery.h"

#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiText.h"

namespace sf {

namespace {

void CollectNamed(const Scene& scene, std::string_view name, std::vector<const Node*>& out) {
  for (const Node* n : scene.AllNodes())
    if (n->Name() == name && !n->IsDestroying() && CanvasOf(*n)) out.push_back(n);
}

/// The nearest control at or above the node, whatever its state.
Behaviour* ControlOf(const Node& node) {
  // A disabled control is returned too, so Describe can report it as not interactable. The canvas
  // node is examined before the walk stops there.
  for (const Node* n = &node; n; n = n->Parent()) {
    for (const auto& b : n->Behaviours())
      if (!b->IsDestroying() && UiRaycaster::AsHandler(b.get())) return b.get();
    if (n->GetBehaviour<Canvas>()) break;
  }
  return nullptr;
}

/// The text element that shows the node's text: its own, its field's, or its first label's.
const UiText* TextOf(const Node& node) {
  if (const auto* text = node.GetBehaviour<UiText>()) return text;
  if (const auto* field = node.GetBehaviour<InputField>(); field && field->textComponent.Get())
    return field->textComponent.Get();
  return node.GetBehaviourInChildren<UiText>();
}

std::string ShownText(const Node& node) {
  if (const auto* text = node.GetBehaviour<UiText>()) return text->VisibleText();
  // A field answers with its own text even when no textComponent is set; TextOf then falls back to
  // a text among the children for measuring.
  if (const auto* field = node.GetBehaviour<InputField>()) return field->Text();
  if (const auto* label = node.GetBehaviourInChildren<UiText>()) return label->VisibleText();
  return {};
}

bool IsAtOrBelow(const Node& node, const Node& top) { return &node == &top || node.IsChildOf(top); }

}  // namespace

const Node* FindUi(World& world, std::string_view name) {
  std::vector<const Node*> found;
  CollectNamed(world.Scenes().ActiveScene(), name, found);
  CollectNamed(world.Scenes().PersistentScene(), name, found);
  const Node* best = nullptr;
  auto rank = [](const Node* n) {
    const Canvas* canvas = CanvasOf(*n);
    return std::pair{n->ActiveInHierarchy(), canvas ? canvas->sortOrder : 0};
  };
  // Activity is compared first: active at sortOrder 0 beats inactive at 10. On a tie the strict
  // comparison keeps the earlier node, so the active scene wins over the persistent one.
  for (const Node* n : found)
    if (!best || rank(n) > rank(best)) best = n;
  return best;
}

UiSnapshot Describe(const Node& node) {
  UiSnapshot s;
  s.name = node.Name();
  s.visibleInHierarchy = node.ActiveInHierarchy();
  if (const auto* rect = node.GetBehaviour<RectTransform>()) {
    s.anchoredPosition = rect->anchoredPosition;
    s.scale = rect->Scale();
  }
  s.text = ShownText(node);
  if (const UiText* text = TextOf(node)) {
    UiText::Fitting fit = text->FittingNow();
    s.hasText = true;
    s.textFits = fit.fits && !fit.wrapped;
    s.textLines = fit.lines;
    s.textCut = fit.cut;
  }
  UiFrame frame = FrameOf(node);
  s.screenCenter = frame.ScreenCenter();
  s.screenRect = frame.ScreenBounds();

  const Canvas* canvas = CanvasOf(node);
  // Returning here leaves onScreen, interactable and reachableAtCenter at their initial values.
  if (!canvas || !s.visibleInHierarchy || !canvas->IsActiveAndEnabled()) return s;
  Vec2 screen = canvas->ScreenSize();
  s.onScreen = CanvasGroup::AlphaAt(node) > 0 && s.screenRect.Overlaps({0, 0, screen.x, screen.y});

  Behaviour* control = ControlOf(node);
  UiPointerHandler* handler = UiRaycaster::AsHandler(control);
  // The handler is null whenever control is, so testing it first also guards the use of control.
  s.interactable = s.onScreen && handler && control->IsActiveAndEnabled() && handler->IsInteractable() &&
                   CanvasGroup::BlocksRaycastsAt(node);

  UiHit hit = UiRaycaster::Raycast(node.GetWorld(), s.screenCenter);
  if (hit) {
    // With a control, a hit on any graphic leading to the same handler counts, such as its label;
    // HandlerFor passes over disabled handlers, so a disabled control is not reachable.
    s.reachableAtCenter = control ? hit.handler == control : IsAtOrBelow(hit.graphic->GetNode(), node);
  }
  return s;
}

}  // namespace sf
