// Small null-safe steps the screens take on their elements: show or hide an
// element, place a rect at once, start or stop a Blinker's pulse. Every one
// does nothing for an element the scene did not set or that is gone.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sf {

class Behaviour;
class Blinker;
class Node;
class RectTransform;

/// Shows or hides the element's node.
void SetShown(Node* node, bool shown);
void SetShown(Behaviour* element, bool shown);
template <class T>
void SetShown(const Handle<T>& element, bool shown) {
  SetShown(element.Get(), shown);
}
/// Puts the rect's pivot at `position` from its anchor, at once.
void PlaceAt(RectTransform* rect, Vec2 position);
/// Sets the rect's x, keeping its y.
void PlaceAtX(RectTransform* rect, float x);
/// Sets the rect's scale (x and y) at once.
void ScaleNow(RectTransform* rect, float scale);
/// Moves the rect under `parent`, its pivot staying where it is on screen.
void MoveUnderKeepingPlace(RectTransform& rect, Node& parent);
/// Starts the pulse (enabling the Blinker if needed); only one pulse ever runs.
void StartPulse(Blinker* blinker);
/// Stops the pulse and puts the element back to scale 1.
void StopPulse(Blinker* blinker);

}  // namespace sf
