// CanvasGroup: settings for a whole branch of the UI at once. Its alpha
// multiplies the colour alpha of everything drawn at and below its node
// (groups inside groups multiply). With interactable off, the controls of the
// branch take no presses; with blocksRaycasts off, the branch is invisible to
// pointer presses, which fall through to whatever lies beneath. The pointer
// hit test looks only at graphics whose groups are all interactable and
// blocking, so a non-interactable branch (a HUD overlay, a popup still fading
// in) lets presses through to what lies beneath it. A disabled group, or one
// on an inactive node, counts for nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace sf {

class Node;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// The product of the alphas of every group at and above `node`.
  static float AlphaAt(const Node& node);
  /// False when some group at or above `node` is not interactable.
  static bool InteractableAt(const Node& node);
  /// False when some group at or above `node` does not block raycasts.
  static bool BlocksRaycastsAt(const Node& node);
};

}  // namespace sf
