// NavWebCases: the shapes and questions the web navigation test asks both
// backends. Each shape is an arena-like top at floor height (or one nothing
// can stand on); each question is a path, an on-mesh test or a nearest point.
// The answers the native backend gives are written down in NavWebExpected.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"
#include "tests/engine/nav/DiscSource.h"

namespace sf::test {

inline constexpr float kWebFloorY = 0.2f;

struct NavPathQuestion {
  Vec3 from, to;
};

struct NavOnMeshQuestion {
  Vec3 point;
  float tolerance;
};

struct NavWebCase {
  std::string name;
  NavMeshSource source;
  std::vector<NavPathQuestion> paths;
  std::vector<NavOnMeshQuestion> onMesh;
  std::vector<Vec3> closest;
};

inline Vec3 WebFloor(float x, float z) { return {x, kWebFloorY, z}; }

/// A flat strip from (x0, z0) to (x1, z1), cut into squares of about `step`.
inline void AppendStrip(NavMeshSource& source, float x0, float z0, float x1, float z1, float step) {
  const int nx = std::max(1, int(std::lround((x1 - x0) / step)));
  const int nz = std::max(1, int(std::lround((z1 - z0) / step)));
  const int first = int(source.vertices.size());
  for (int i = 0; i <= nx; ++i)
    for (int k = 0; k <= nz; ++k)
      source.vertices.push_back(
          WebFloor(x0 + (x1 - x0) * float(i) / float(nx), z0 + (z1 - z0) * float(k) / float(nz)));
  auto at = [&](int i, int k) { return first + i * (nz + 1) + k; };
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k)
      source.indices.insert(source.indices.end(), {at(i, k), at(i, k + 1), at(i + 1, k), at(i + 1, k),
                                                   at(i, k + 1), at(i + 1, k + 1)});
}

inline std::vector<NavWebCase> NavWebCases() {
  std::vector<NavWebCase> cases;
  const Vec3 farAway{5, kWebFloorY, -7};
  const Vec3 high{0.1f, kWebFloorY + 1, 0.1f};

  DiscShape disc;
  disc.centre.y = kWebFloorY;
  cases.push_back({"disc",
                   MakeDiscSource("disc", disc),
                   {{WebFloor(-0.3f, 0), WebFloor(0.3f, 0.1f)},
                    {WebFloor(0, 0), WebFloor(0.8f, 0)},
                    {WebFloor(0.9f, 0), WebFloor(0, 0)},
                    {WebFloor(0.1f, 0.1f), WebFloor(0.1f, 0.1f)}},
                   {{WebFloor(0, 0), 0}, {WebFloor(0.49f, 0), 0}, {WebFloor(0.49f, 0), 0.04f}, {high, 0.04f}},
                   {WebFloor(0.2f, 0.2f), WebFloor(0.8f, 0), farAway, high}});

  DiscShape holed = disc;
  holed.holes = {{0.1f, 0.05f, 0.12f}};
  cases.push_back(
      {"disc-with-hole",
       MakeDiscSource("disc-with-hole", holed),
       {{WebFloor(-0.2f, 0.05f), WebFloor(0.35f, 0.05f)},
        {WebFloor(-0.2f, 0), WebFloor(0.1f, 0.05f)},
        {WebFloor(0.1f, 0.05f), WebFloor(-0.3f, 0)}},
       {{WebFloor(0.1f, 0.05f), 0.04f}, {WebFloor(0.1f, 0.05f), 0.2f}, {WebFloor(0.25f, 0.05f), 0}},
       {WebFloor(0.1f, 0.06f), WebFloor(0.2f, 0.05f), farAway}});

  DiscShape ring = disc;
  ring.holes = {{0, 0, 0.3f}};
  cases.push_back({"ring",
                   MakeDiscSource("ring", ring),
                   {{WebFloor(-0.4f, 0), WebFloor(0.4f, 0)},
                    {WebFloor(0, -0.4f), WebFloor(0, 0.4f)},
                    {WebFloor(-0.4f, 0), WebFloor(0.2f, 0.05f)}},
                   {{WebFloor(0, 0), 0.04f}, {WebFloor(0.4f, 0), 0}, {WebFloor(0.28f, 0), 0.04f}},
                   {WebFloor(0.2f, 0.05f), WebFloor(0.45f, 0.3f), farAway}});

  // Two islands 0.2 apart, joined by a bridge 0.08 wide along the x axis.
  NavMeshSource bridged{"bridged-islands", {}, {}};
  AppendDisc(bridged, {{-0.3f, kWebFloorY, 0}, 0.2f, {}, 0.01f});
  AppendDisc(bridged, {{0.3f, kWebFloorY, 0}, 0.2f, {}, 0.01f});
  AppendStrip(bridged, -0.14f, -0.04f, 0.14f, 0.04f, 0.01f);
  cases.push_back({"bridged-islands",
                   std::move(bridged),
                   {{WebFloor(-0.35f, 0.1f), WebFloor(0.35f, -0.1f)},
                    {WebFloor(-0.3f, 0.15f), WebFloor(0.3f, 0.15f)},
                    {WebFloor(-0.3f, 0), WebFloor(0, 0.15f)}},
                   {{WebFloor(0, 0), 0}, {WebFloor(0, 0.1f), 0.04f}, {WebFloor(0, 0.06f), 0.04f}},
                   {WebFloor(0, 0.2f), WebFloor(0, -0.03f), farAway}});

  // Walls only: every triangle stands upright, far steeper than an agent can walk.
  NavMeshSource walls{"walls", {}, {}};
  walls.vertices = {
      WebFloor(-0.5f, 0), WebFloor(0.5f, 0), {0.5f, kWebFloorY + 0.5f, 0}, {-0.5f, kWebFloorY + 0.5f, 0},
      WebFloor(0, -0.5f), WebFloor(0, 0.5f), {0, kWebFloorY + 0.5f, 0.5f}, {0, kWebFloorY + 0.5f, -0.5f}};
  walls.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  cases.push_back({"walls", std::move(walls), {}, {}, {}});
  return cases;
}

}  // namespace sf::test
