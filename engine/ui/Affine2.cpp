/*
 * Builds rotation maps and inverts affine maps, returning nothing when the determinant is too
 * close to zero or not finite.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

namespace sf {

Affine2 Affine2::Rotation(float degrees) {
  float r = degrees * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

std::optional<Affine2> Affine2::Inverse() const {
  float det = Determinant();
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
  float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // Scale 2 with tx 10 inverts to scale 0.5 with tx -5.
  Vec2 t = r.ApplyVector({tx, ty});
  r.tx = -t.x;
  r.ty = -t.y;
  return r;
}

}  // namespace sf
