// UiLayout: finds where any node of a UI is on screen by walking up to its
// canvas. Nodes with a RectTransform are laid out by it; nodes without one
// take their parent's frame; a canvas node's frame is the whole screen. A node
// under no canvas is laid out on the screen at one pixel per unit.
#pragma once

#include "engine/ui/UiFrame.h"

namespace sf {

class Canvas;
class Node;

/// The canvas a node belongs to (the nearest one at or above it), or null.
Canvas* CanvasOf(const Node& node);
/// The node's frame: its rect in local units and the map to screen pixels.
UiFrame FrameOf(const Node& node);
/// The frame a node with no canvas above it is laid out in: the screen, one pixel per unit.
UiFrame ScreenFrame(const Node& node);

}  // namespace sf
