/*
 * Recurses to the root, multiplying parent by local so that a node's own transform applies first.
 */
#include "engine/render/gl/NodeMatrix.h"

#include "engine/core/Node.h"

namespace sf {

Mat4 WorldMatrix(const Node& node) {
  const Mat4 local = Mat4::Trs(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  return node.Parent() ? WorldMatrix(*node.Parent()) * local : local;
}

}  // namespace sf
