// Mat4: a 4x4 float matrix for placing things in the world and projecting
// them onto the screen, stored column by column as GL wants it. The world is
// Y up and left-handed (+Z forward, +X right), like Node's transforms; the
// projection keeps that handedness and maps depth to GL's -1..1.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace sf {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< column major

  static Mat4 Identity() { return {}; }
  /// Scale, then rotation, then translation: how a node places its local space in its parent's.
  static Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
  /// A perspective projection looking along +Z with a vertical field of view in degrees.
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearClip, float farClip);
  /// The view matrix of an eye at `position` turned by `rotation` (no scale).
  static Mat4 View(Vec3 position, Quat rotation);

  float& At(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float At(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
  Vec3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }

  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  /// Determinant of the upper 3x3: negative when the matrix mirrors.
  float Determinant3() const;
  /// The largest length of the three axis columns: how much a radius can grow.
  float MaxAxisScale() const;
};

/// A plane as a * x + b * y + c * z + d with (a, b, c) of unit length, inside where positive.
struct Plane {
  Vec3 normal;
  float d = 0;
};

/// The six clip planes of a view-projection matrix, to skip what cannot be seen.
struct Frustum {
  std::array<Plane, 6> planes;

  static Frustum FromViewProjection(const Mat4& viewProjection);
  /// False only when the sphere lies wholly outside one of the planes.
  bool SphereVisible(Vec3 center, float radius) const;
};

}  // namespace sf
