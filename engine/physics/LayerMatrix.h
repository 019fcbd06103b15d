// LayerMatrix: which of the 32 node layers collide with which. Every pair
// collides until told otherwise; the matrix stays symmetric. Each change
// bumps a revision so the physics world knows to refilter its objects.
#pragma once

#include <array>
#include <cstdint>

namespace sf {

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix();

  /// True for layers 0-31, the only ones physics knows.
  static bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }
  /// The bit of `layer` in a layer mask (layers outside 0-31 count as layer 0).
  static uint32_t Bit(int layer) { return uint32_t{1} << (IsValid(layer) ? layer : 0); }

  /// Returns false (and changes nothing) when a layer is outside 0-31.
  bool Set(int a, int b, bool collide);
  bool Collides(int a, int b) const;
  /// The layers that `layer` collides with, one bit each.
  uint32_t MaskOf(int layer) const { return rows_[IsValid(layer) ? layer : 0]; }
  uint64_t Revision() const { return revision_; }

 private:
  std::array<uint32_t, kLayerCount> rows_;
  uint64_t revision_ = 0;
};

}  // namespace sf
