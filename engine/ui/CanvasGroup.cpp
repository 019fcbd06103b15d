#include "engine/ui/CanvasGroup.h"

#include "engine/core/BehaviourCast.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sf {

namespace {
/// Calls `f` on every group at and above `node` that takes part (buttons ask every frame: no
/// list is built for it).
template <class F>
void ForEachGroup(const Node& node, F&& f) {
  for (const Node* n = &node; n; n = n->Parent())
    for (const auto& b : n->Behaviours())
      if (const CanvasGroup* g = BehaviourCast<CanvasGroup>(b.get()); g && !b->IsDestroying() && g->Enabled())
        f(*g);
}
}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
  float alpha = 1;
  ForEachGroup(node, [&](const CanvasGroup& g) { alpha *= Clamp01(g.alpha); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  bool result = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  bool result = true;
  ForEachGroup(node, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
  return result;
}

}  // namespace sf
