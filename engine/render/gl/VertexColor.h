// VertexColor: how colours go into vertex and uniform data: four floats, or
// four bytes (0..255, clamped and rounded) that the GPU reads back as 0..1.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sf {

inline void PutFloats(float (&out)[4], const Color& c) {
  out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
}

inline uint8_t UnitToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

inline void PutBytes(uint8_t (&out)[4], const Color& c) {
  out[0] = UnitToByte(c.r), out[1] = UnitToByte(c.g), out[2] = UnitToByte(c.b), out[3] = UnitToByte(c.a);
}

}  // namespace sf
