// UiTreeWalker: visits the nodes of the UI in draw order, the one order the
// draw list, the pointer hit test and the automation queries share: canvases
// from the lowest sortOrder to the highest, and inside a canvas the tree
// order, each node before its children (a later sibling draws on top).
// Inactive nodes are skipped with everything below them; a node carrying a
// canvas of its own (other than the canvas being walked) is left to that
// canvas. Each visit carries the node's frame and what the CanvasGroups at
// and above it say: the alpha product, interactable, blocks raycasts.
#pragma once

#include "engine/core/BehaviourCast.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace sf {

struct UiVisit {
  Node& node;
  const Canvas& canvas;
  const UiFrame& frame;
  float alpha;
  bool interactable;
  bool blocksRaycasts;
};

class UiTreeWalker {
 public:
  /// Calls f(T&) for each behaviour of type T on the node that is not being destroyed (no allocation).
  template <class T, class F>
  static void ForEach(const Node& node, F&& f) {
    for (const auto& b : node.Behaviours())
      if (auto* t = BehaviourCast<T>(b.get()); t && !b->IsDestroying()) f(*t);
  }

  /// Calls visit(const UiVisit&) for every active node of every active canvas, in draw order.
  template <class F>
  static void Walk(const World& world, F&& visit) {
    for (const Canvas* canvas : Canvas::InDrawOrder(world)) WalkCanvas(*canvas, visit);
  }

  /// The same for one canvas only.
  template <class F>
  static void WalkCanvas(const Canvas& canvas, F&& visit) {
    Node& root = canvas.GetNode();
    if (!root.ActiveInHierarchy()) return;
    State above;
    if (const Node* parent = root.Parent()) {
      above.alpha = CanvasGroup::AlphaAt(*parent);
      above.interactable = CanvasGroup::InteractableAt(*parent);
      above.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*parent);
    }
    UiFrame frame = canvas.RootFrame();
    Visit(root, canvas, frame, above, visit);
  }

 private:
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  template <class F>
  static void Visit(Node& node, const Canvas& canvas, const UiFrame& frame, State state, F& visit) {
    ForEach<CanvasGroup>(node, [&](const CanvasGroup& g) {
      if (!g.Enabled()) return;
      state.alpha *= Clamp01(g.alpha);
      state.interactable = state.interactable && g.interactable;
      state.blocksRaycasts = state.blocksRaycasts && g.blocksRaycasts;
    });
    visit(UiVisit{node, canvas, frame, state.alpha, state.interactable, state.blocksRaycasts});
    for (const auto& child : node.Children()) {
      if (!child->ActiveSelf() || child->IsDestroying()) continue;
      const RectTransform* rect = nullptr;
      bool ownCanvas = false;
      for (const auto& b : child->Behaviours()) {
        if (b->IsDestroying()) continue;
        if (!rect) rect = BehaviourCast<RectTransform>(b.get());
        ownCanvas = ownCanvas || BehaviourCast<Canvas>(b.get()) != nullptr;
      }
      if (ownCanvas) continue;
      UiFrame childFrame = rect ? rect->LayoutIn(frame) : frame;
      Visit(*child, canvas, childFrame, state, visit);
    }
  }
};

}  // namespace sf
