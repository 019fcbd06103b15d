/*
 * Uploads the corners once in triangle strip order; Attach gives them divisor 0, so they advance
 * per vertex and every instance reuses the same four.
 */
#include "engine/render/gl/BillboardQuad.h"

namespace sf {

BillboardQuad::BillboardQuad() {
  const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, corners_.Name());
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
}

void BillboardQuad::Attach() const {
  glBindBuffer(GL_ARRAY_BUFFER, corners_.Name());
  glEnableVertexAttribArray(kCornerSlot);
  glVertexAttribPointer(kCornerSlot, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glVertexAttribDivisor(kCornerSlot, 0);
}

}  // namespace sf
