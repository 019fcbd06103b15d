// Measurements on the game's render meshes shared by the model tests: the
// faults a renderer shows as holes, black patches or missing faces (indices
// out of range, bad normals, slivers, faces wound against their normals,
// cracks between parts) and the sizes a model must keep.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Mesh.h"

namespace sf::test {

struct Bounds {
  Vec3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
  Vec3 Size() const { return max - min; }
};

inline Bounds BoundsOf(const Mesh& mesh) {
  Bounds b;
  for (Vec3 p : mesh.positions) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

/// The first fault found that any renderer would show, or "" when there is none: an index out
/// of range, a normal that is not unit length, a triangle with (next to) no area, or a triangle
/// whose corners face against the way its vertex normals point.
inline std::string DrawFault(const Mesh& mesh, double minArea = 1e-10) {
  if (mesh.positions.size() != mesh.normals.size()) return "positions and normals differ in number";
  for (size_t v = 0; v < mesh.normals.size(); ++v)
    if (std::fabs(mesh.normals[v].Length() - 1.0f) > 1e-3f)
      return "normal " + std::to_string(v) + " is not unit length";
  for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
    const auto& ix = mesh.submeshes[s];
    if (ix.size() % 3 != 0) return "sub-mesh " + std::to_string(s) + " is not whole triangles";
    for (size_t t = 0; t < ix.size(); t += 3) {
      for (size_t k = 0; k < 3; ++k)
        if (ix[t + k] >= mesh.positions.size()) return "index out of range in sub-mesh " + std::to_string(s);
      Vec3 a = mesh.positions[ix[t]], b = mesh.positions[ix[t + 1]], c = mesh.positions[ix[t + 2]];
      Vec3 face = Cross(b - a, c - a);
      if (0.5 * face.Length() <= minArea)
        return "degenerate triangle " + std::to_string(t / 3) + " in sub-mesh " + std::to_string(s);
      Vec3 normals = mesh.normals[ix[t]] + mesh.normals[ix[t + 1]] + mesh.normals[ix[t + 2]];
      if (Dot(face, normals) <= 0)
        return "triangle " + std::to_string(t / 3) + " in sub-mesh " + std::to_string(s) +
               " faces against its normals";
    }
  }
  return "";
}

/// Edges (by position, to `grid`) that are not shared by exactly two triangles running them in
/// opposite directions: cracks, seams and flipped faces of a model meant to be one closed solid.
inline size_t OpenEdges(const Mesh& mesh, float grid = 1e-5f) {
  using Key = std::tuple<long, long, long>;
  auto key = [grid](Vec3 p) {
    return Key{std::lround(p.x / grid), std::lround(p.y / grid), std::lround(p.z / grid)};
  };
  std::map<std::pair<Key, Key>, int> runs;  // +1 a -> b, -1 b -> a, with a < b
  for (const auto& ix : mesh.submeshes)
    for (size_t t = 0; t + 2 < ix.size(); t += 3)
      for (int k = 0; k < 3; ++k) {
        Key a = key(mesh.positions[ix[t + k]]), b = key(mesh.positions[ix[t + (k + 1) % 3]]);
        if (a == b) continue;
        if (a < b)
          ++runs[{a, b}];
        else
          --runs[{b, a}];
      }
  size_t open = 0;
  for (const auto& [edge, balance] : runs)
    if (balance != 0) ++open;
  return open;
}

/// Area of each sub-mesh the eye sees from `elevationDegrees` above the horizon, averaged all
/// the way round the up axis `up` (faces turned away count nothing; nothing hides anything).
inline std::vector<double> SeenArea(const Mesh& mesh, Vec3 up, float elevationDegrees) {
  Vec3 side = std::fabs(up.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  Vec3 across = Cross(up, side);
  const float e = elevationDegrees * kDegToRad;
  std::vector<double> out(mesh.submeshes.size(), 0.0);
  constexpr int kTurns = 16;
  for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
    const auto& ix = mesh.submeshes[s];
    for (size_t t = 0; t + 2 < ix.size(); t += 3) {
      Vec3 a = mesh.positions[ix[t]], b = mesh.positions[ix[t + 1]], c = mesh.positions[ix[t + 2]];
      Vec3 face = Cross(b - a, c - a) * 0.5f;  // area along the face normal
      for (int k = 0; k < kTurns; ++k) {
        float phi = 2 * kPi * static_cast<float>(k) / kTurns;
        Vec3 eye = up * std::sin(e) + (side * std::cos(phi) + across * std::sin(phi)) * std::cos(e);
        out[s] += std::max(0.0f, Dot(face, eye)) / kTurns;
      }
    }
  }
  return out;
}

}  // namespace sf::test
