/*
 * Describes each solid piece as a profile and hands it to Lathe, directly or through Sphere.
 * Profiles begin and end on the axis where the piece has to be closed, while the torus uses a
 * closed loop instead. Aimed and Around then place finished pieces and work on any mesh.
 */
#include "content/meshes/PartShapes.h"

#include <cmath>

#include "content/meshes/Lathe.h"
#include "content/meshes/Primitives.h"
#include "content/meshes/ProfileRows.h"

namespace sf::primitives {

Mesh Torus(float ringRadius, float tubeRadius, float y, int segments, float flatten, int tubeSteps) {
  return Lathe(Loop({ringRadius, y}, {tubeRadius, tubeRadius * flatten}, tubeSteps), segments);
}

Mesh Dome(float radius, float height, float base, int segments) {
  // Starting on the axis adds the flat underside before the arc climbs from the rim to the top.
  std::vector<Vec2> profile{{0, base}};
  for (Vec2 p : Arc({0, base}, {radius, height}, 0, 90, 8)) profile.push_back(p);
  return Lathe(profile, segments);
}

Mesh Spike(float radius, float length, int segments) {
  const float blunt = radius * 0.18f;
  return Lathe({{0, 0}, {radius, 0}, {radius * 0.55f, length * 0.45f}, {blunt, length - blunt}, {0, length}},
               segments, {.creaseDegrees = 70});
}

Mesh Stud(float radius, int segments) {
  // Half as many rings as segments, but at least 3: 8 segments give 4 rings.
  return Sphere(radius, segments / 2 < 3 ? 3 : segments / 2, segments);
}

Mesh Tip(float height, float radius, int segments) {
  return Lathe({{0, 0},
                {radius * 0.16f, height * 0.03f},
                {radius * 0.42f, height * 0.2f},
                {radius * 0.75f, height * 0.55f},
                {radius, height},
                {0, height}},
               segments, {.creaseDegrees = 60});
}

Mesh Aimed(Mesh part, Vec3 direction, Vec3 at) {
  Vec3 d = direction.Normalized();
  Vec3 axis = Cross(Vec3::Up(), d);
  // The cross product's length is the sine of the angle, so atan2 gets the full 0 to 180 range.
  // Near straight up or down it vanishes and gives no axis: up needs no turn, down takes a half
  // turn about X.
  float s = axis.Length();
  if (s > 1e-6f) {
    part = Rotated(std::move(part), Quat::AngleAxis(std::atan2(s, Dot(Vec3::Up(), d)) * kRadToDeg, axis));
  } else if (d.y < 0) {
    part = Rotated(std::move(part), Quat::AngleAxis(180, Vec3::Right()));
  }
  return Translated(std::move(part), at);
}

Mesh Around(const Mesh& part, int count, float radius, float startDegrees) {
  return Repeated(Translated(part, {radius, 0, 0}), count, startDegrees);
}

}  // namespace sf::primitives
