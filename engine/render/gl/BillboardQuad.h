// BillboardQuad: the four corners (-1..1) of a unit square as a static
// vertex buffer, shared as the per-vertex half of instanced quads (particles,
// contact shadows): each instance says where the square goes and how big it is.
#pragma once

#include "engine/render/gl/GlObject.h"

namespace sf {

class BillboardQuad {
 public:
  static constexpr GLuint kCornerSlot = 0;
  static constexpr GLsizei kVertexCount = 4;  ///< drawn as a triangle strip

  BillboardQuad();
  /// Points attribute slot kCornerSlot of the bound vertex array at the corners.
  void Attach() const;

 private:
  GlBuffer corners_;
};

}  // namespace sf
