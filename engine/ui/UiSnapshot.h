// UiSnapshot: what the automation console reports about one UI element
// (`ui NAME`) and what `click NAME` needs to tap it like a finger would.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace sf {

struct UiSnapshot {
  std::string name;
  /// The node and all its parents are active.
  bool visibleInHierarchy = false;
  /// Visible in the hierarchy, under an active canvas, not faded out to nothing, and its rect
  /// reaches onto the screen.
  bool onScreen = false;
  /// On screen, belongs to a control that takes presses now, and no CanvasGroup lets presses through it.
  bool interactable = false;
  /// A tap at screenCenter would reach this element's control (or, without one, this element):
  /// nothing else covers it there.
  bool reachableAtCenter = false;
  /// The text it shows without tags: its own text, its field's text, or its first label's.
  std::string text;
  /// Whether it (or the label that shows its text) has a text element, and how that text meets its
  /// box as drawn (UiText::Fitting).
  bool hasText = false;
  bool textFits = true;
  int textLines = 0;
  bool textCut = false;
  Vec2 anchoredPosition;
  Vec2 scale{1, 1};
  Vec2 screenCenter;  ///< pixels, (0,0) at the bottom-left
  UiRect screenRect;  ///< pixels: the bounds of the rect as scaled and rotated
};

}  // namespace sf
