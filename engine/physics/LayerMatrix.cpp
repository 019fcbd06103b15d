/*
 * Keeps one 32-bit mask per layer and writes both rows of a pair, so Collides(a, b) equals
 * Collides(b, a).
 */
#include "engine/physics/LayerMatrix.h"

namespace sf {

LayerMatrix::LayerMatrix() { rows_.fill(~uint32_t{0}); }

bool LayerMatrix::Set(int a, int b, bool collide) {
  if (!IsValid(a) || !IsValid(b)) return false;
  // An unchanged pair succeeds without a new revision, so nothing is refiltered for it.
  if (Collides(a, b) == collide) return true;
  if (collide) {
    rows_[a] |= Bit(b);
    rows_[b] |= Bit(a);
  } else {
    rows_[a] &= ~Bit(b);
    rows_[b] &= ~Bit(a);
  }
  ++revision_;
  return true;
}

bool LayerMatrix::Collides(int a, int b) const { return (MaskOf(a) & Bit(b)) != 0; }

}  // namespace sf
