// NodeMatrix: the exact world matrix of a node, its local scale, turn and
// place composed up through its parents (so a scaled, turned parent places
// its children as Node::TransformPoint does).
#pragma once

#include "engine/render/gl/Mat4.h"

namespace sf {

class Node;

Mat4 WorldMatrix(const Node& node);

}  // namespace sf
