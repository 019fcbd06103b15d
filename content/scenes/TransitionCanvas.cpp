/*
 * Supplies the canvas template and the circle sprite as one bundle; the sort order is applied each
 * time the template's set-up function runs.
 */
#include "content/scenes/TransitionCanvas.h"

#include "content/sprites/CircleSprite.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace sf {

Prefab TransitionCanvasPrefab() {
  return Prefab{"TransitionCanvas",
                [](Node& root) { root.AddBehaviour<Canvas>().sortOrder = kTransitionSortOrder; }};
}

TransitionResources GameTransitionResources() { return {TransitionCanvasPrefab(), CircleSprite()}; }

}  // namespace sf
