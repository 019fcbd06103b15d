// UiGraphic: the base of everything the UI draws (UiImage, UiText). It has a
// colour, a tint a control sets to show its state (a Button's pressed
// colour), and whether pointer presses hit it. A graphic hit by a press
// belongs to the nearest control at or above its node; a raycast target
// blocks presses even when it is fully transparent. Graphics are drawn in the
// node's frame (its RectTransform, or the parent's rect on a node without
// one).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/UiFrame.h"

namespace sf {

class UiDrawList;

class UiGraphic : public Behaviour {
 public:
  Color color = Color::White();
  /// Set by controls to show their state; multiplies `color` when drawn.
  Color tint = Color::White();
  bool raycastTarget = true;

  /// color times tint, with the alpha also multiplied by `groupAlpha`.
  Color DrawColor(float groupAlpha) const;
  /// Appends this graphic's triangles, laid out in `frame`, to the list.
  virtual void AppendTo(UiDrawList& list, const UiFrame& frame, float groupAlpha) const = 0;
};

}  // namespace sf
