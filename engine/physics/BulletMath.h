// Internal to the physics layer (includes Bullet): conversions between our
// maths types and Bullet's, and the scale rules shared by every shape.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace sf {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Quat rotation, Vec3 position) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat FromBullet(const btQuaternion& q) {
  return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

/// Below this a scale or size counts as this: a platform shrunk to nothing keeps a valid shape.
inline constexpr float kMinimumExtent = 1e-4f;

/// A size that Bullet can work with: its magnitude, at least kMinimumExtent.
inline float SafeExtent(float v) { return std::max(std::fabs(v), kMinimumExtent); }
inline Vec3 SafeExtents(Vec3 v) { return {SafeExtent(v.x), SafeExtent(v.y), SafeExtent(v.z)}; }
/// A scale that keeps its sign (a mirrored mesh) but never reaches zero.
inline float SafeSignedScale(float v) { return std::copysign(SafeExtent(v), v); }
inline Vec3 SafeSignedScale(Vec3 v) {
  return {SafeSignedScale(v.x), SafeSignedScale(v.y), SafeSignedScale(v.z)};
}

/// Keeps Bullet's collision margin (which boxes and cylinders carry inside their size) well
/// below the smallest half extent, so small shapes keep their true size.
inline void FitMargin(btConvexInternalShape& shape, float smallestHalfExtent) {
  shape.setMargin(std::min<btScalar>(shape.getMargin(), 0.2f * smallestHalfExtent));
}

}  // namespace sf
