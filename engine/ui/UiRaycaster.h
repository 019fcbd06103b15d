// UiRaycaster: which UI graphic a screen point lands on. Graphics are tried
// from the top down (the reverse of draw order, across canvases by
// sortOrder): the first one that is active and enabled, a raycast target,
// under CanvasGroups that are all interactable and blocking, and whose rect
// (as scaled and rotated) holds the point wins, however transparent it is.
// The control a hit belongs to is the nearest active UiPointerHandler at or
// above the graphic.
#pragma once

#include "engine/core/Math.h"

namespace sf {

class Behaviour;
class UiGraphic;
class UiPointerHandler;
class World;

struct UiHit {
  UiGraphic* graphic = nullptr;
  /// The control that takes the press (as a behaviour, so it can be held by Handle); may be null.
  Behaviour* handler = nullptr;
  explicit operator bool() const { return graphic != nullptr; }
};

class UiRaycaster {
 public:
  /// The topmost graphic under `screenPixels` and its control.
  static UiHit Raycast(const World& world, Vec2 screenPixels);
  /// The nearest active, enabled control at or above the graphic's node.
  static Behaviour* HandlerFor(const UiGraphic& graphic);
  /// The handler side of a behaviour found by HandlerFor (null for any other behaviour).
  static UiPointerHandler* AsHandler(Behaviour* behaviour);
};

}  // namespace sf
