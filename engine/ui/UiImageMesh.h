// UiImageMesh: turns a UiImage into triangles of the draw list: a quad for a
// whole image, a shorter quad for a bar fill, a fan around the centre for a
// radial fill (the cut follows the angle in the rect's own proportions, so a
// fill of 0.25 is exactly one quarter of the rect whatever its shape), and up
// to nine quads for a 9-slice (pieces of no area are left out). A rect of no
// area, or a fill of 0, adds nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiFrame.h"

namespace sf {

class UiDrawList;
class UiImage;

/// Appends the triangles of `image` laid out in `frame`, in `color` (tints and group alpha applied).
void AppendImageMesh(UiDrawList& list, const UiImage& image, const UiFrame& frame, Color color);

}  // namespace sf
