/*
 * Builds the transforms that carry points from local space to the screen, and the frustum used to
 * skip what lies outside it. Matrices are stored column by column and multiply column vectors, so
 * the translation sits in the last four numbers and the right-hand factor of a product acts first.
 */
#include "engine/render/gl/Mat4.h"

#include <cmath>

namespace sf {

Mat4 Mat4::Trs(Vec3 position, Quat rotation, Vec3 scale) {
  const Vec3 x = rotation * Vec3{scale.x, 0, 0};
  const Vec3 y = rotation * Vec3{0, scale.y, 0};
  const Vec3 z = rotation * Vec3{0, 0, scale.z};
  Mat4 r;
  r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
  return r;
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
  // A field of view of 90 degrees gives 1; a narrower one gives more, which magnifies.
  const float f = 1.0f / std::tan(verticalFovDegrees * kDegToRad * 0.5f);
  Mat4 r;
  r.m.fill(0);
  r.At(0, 0) = f / aspect;
  r.At(1, 1) = f;
  // Left-handed: the eye looks along +Z, so w = z and depth grows with z.
  r.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
  // After the division by w, near maps to -1 and far to 1. With near 1 and far 3 the two terms are
  // 2 and -3: z = 1 gives -1 / 1 and z = 3 gives 3 / 3.
  r.At(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
  r.At(3, 2) = 1;
  return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  const Quat inverse = rotation.Normalized().Inverse();
  const Vec3 x = inverse * Vec3::Right();
  const Vec3 y = inverse * Vec3::Up();
  const Vec3 z = inverse * Vec3::Forward();
  // The position is negated and turned into camera space, so the camera's own position lands on
  // the origin.
  const Vec3 t = inverse * (-position);
  Mat4 r;
  r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, c);
      r.At(row, c) = s;
    }
  return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column, so moving an object does not change its directions.
Vec3 Mat4::TransformDirection(Vec3 d) const {
  return {At(0, 0) * d.x + At(0, 1) * d.y + At(0, 2) * d.z, At(1, 0) * d.x + At(1, 1) * d.y + At(1, 2) * d.z,
          At(2, 0) * d.x + At(2, 1) * d.y + At(2, 2) * d.z};
}

// Negative when the transform mirrors, which also flips triangle winding.
float Mat4::Determinant3() const { return Dot(Column(0), Cross(Column(1), Column(2))); }

float Mat4::MaxAxisScale() const {
  // Squared lengths are enough to find the longest axis, so one square root will do.
  const float a = Column(0).SqrLength(), b = Column(1).SqrLength(), c = Column(2).SqrLength();
  return std::sqrt(a > b ? (a > c ? a : c) : (b > c ? b : c));
}

Frustum Frustum::FromViewProjection(const Mat4& vp) {
  // Gribb and Hartmann: each plane is the last row plus or minus one of the others.
  Frustum f;
  auto row = [&](int r) { return std::array<float, 4>{vp.At(r, 0), vp.At(r, 1), vp.At(r, 2), vp.At(r, 3)}; };
  const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const std::array<std::array<float, 4>, 3> axes{r0, r1, r2};
  for (int i = 0; i < 6; ++i) {
    const auto& a = axes[static_cast<size_t>(i / 2)];
    // Even planes add the axis row and odd ones subtract it, giving left, right, bottom, top,
    // near, far, with normals pointing inwards.
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    Vec3 n{r3[0] + sign * a[0], r3[1] + sign * a[1], r3[2] + sign * a[2]};
    float d = r3[3] + sign * a[3];
    // Scaling to unit normals turns d into a true distance, which SphereVisible compares with a
    // radius.
    const float length = n.Length();
    if (length > 1e-12f) {
      n = n / length;
      d /= length;
    }
    f.planes[static_cast<size_t>(i)] = Plane{n, d};
  }
  return f;
}

// Errs towards visible: a sphere just outside a corner may not be fully behind any single plane.
bool Frustum::SphereVisible(Vec3 center, float radius) const {
  for (const Plane& p : planes)
    if (Dot(p.normal, center) + p.d < -radius) return false;
  return true;
}

}  // namespace sf
