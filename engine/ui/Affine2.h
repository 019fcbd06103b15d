// Affine2: a 2D affine map (rotation, scale, shear and translation) as the UI
// uses it to carry a rect's local units to screen pixels. Maps compose right
// to left like matrices: (a * b).Apply(p) == a.Apply(b.Apply(p)). Rotation
// angles are degrees, counter-clockwise with y up.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace sf {

struct Affine2 {
  // x' = a * x + c * y + tx;  y' = b * x + d * y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotation(float degrees);

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Maps a direction: the linear part only, no translation.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  /// The map back; nothing when the map squashes the plane (a zero scale).
  std::optional<Affine2> Inverse() const;

  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
};

}  // namespace sf
