// Comparisons with a tolerance for the maths of the scene tree, readable in
// a failure message: EXPECT_TRUE(Near(a, b)).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace sf::test {

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
         << expected.y << ", " << expected.z << ")";
}

/// Same rotation (q and -q are the same rotation): both turn the three axes alike.
inline ::testing::AssertionResult SameRotation(Quat actual, Quat expected, float tolerance = 1e-4f) {
  for (Vec3 axis : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
    if (!Near(actual * axis, expected * axis, tolerance))
      return ::testing::AssertionFailure() << "rotations differ by " << Angle(actual, expected) << " degrees";
  }
  return ::testing::AssertionSuccess();
}

/// Euler angles equal modulo 360 on each axis.
inline ::testing::AssertionResult SameAngles(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
  auto off = [](float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360.0f - d);
  };
  if (off(actual.x, expected.x) <= tolerance && off(actual.y, expected.y) <= tolerance &&
      off(actual.z, expected.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "angles (" << actual.x << ", " << actual.y << ", " << actual.z << ") are not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace sf::test
