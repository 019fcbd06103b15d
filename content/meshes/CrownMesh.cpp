/*
 * Builds the crown from a lathed band and three small parts, each made once and then repeated five
 * times round the axis.
 */
#include "content/meshes/CrownMesh.h"

#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshAssembler.h"
#include "content/meshes/PartShapes.h"
#include "content/meshes/Primitives.h"

namespace sf {

Mesh CrownMesh() {
  using namespace primitives;
  constexpr int kPoints = 5;
  constexpr float kBand = 0.27f;  // radius of the band's face
  MeshAssembler crown(3);
  // The profile ends where it starts, running up the outside and down the inside, which gives the
  // band an inner wall.
  crown.Add(0, Lathe({{0.25f, 0.012f},
                      {0.265f, 0},
                      {0.283f, 0.01f},
                      {0.29f, 0.03f},
                      {0.284f, 0.05f},
                      {0.28f, 0.11f},
                      {0.272f, 0.13f},
                      {0.256f, 0.13f},
                      {0.25f, 0.11f},
                      {0.25f, 0.012f}},
                     40, {.creaseDegrees = 45}));
  // The points stand on the band's rim, flat faces outwards.
  Mesh point = Extrude(
      {{-0.1f, 0}, {0.1f, 0}, {0.06f, 0.09f}, {0.02f, 0.19f}, {0, 0.215f}, {-0.02f, 0.19f}, {-0.06f, 0.09f}},
      -0.016f, 0.016f, {.bevel = 0.007f});
  // The turn about X makes the outline's z its height, so a tip at 0.215 ends at 0.325; the foot
  // at 0.11 sinks below the band's top at 0.13.
  point =
      Translated(Rotated(std::move(point), Quat::AngleAxis(-90, Vec3::Right())), {0, 0.11f, kBand - 0.005f});
  crown.Add(0, Repeated(point, kPoints));
  crown.Add(2, Repeated(Translated(Stud(0.03f), {0, 0.345f, kBand - 0.005f}), kPoints));
  Mesh gem = Scaled(Stud(0.034f, 10), {1, 1.2f, 0.55f});
  // Points are 72 degrees apart, so the 36 degree offset puts each gem midway between two.
  crown.Add(1, Repeated(Translated(std::move(gem), {0, 0.068f, 0.29f}), kPoints, 36));
  return crown.Take("crown");
}

}  // namespace sf
