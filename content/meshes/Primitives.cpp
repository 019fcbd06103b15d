/*
 * Makes the basic solids and the operations that move, copy or re-shade a mesh. Box, Cylinder,
 * Cone and Disc write their vertices through Builder, while Sphere and RadialGrid pass a profile
 * to Lathe. Triangles are wound so that the cross product of their first two edges points out of
 * the solid, which Faceted relies on to get its normals. The operations return a new mesh, so
 * calls can be nested.
 */
#include "content/meshes/Primitives.h"

#include <cmath>

#include "content/meshes/Lathe.h"
#include "content/meshes/ProfileRows.h"

namespace sf::primitives {

namespace {
// Collects vertices and triangles into a single sub-mesh, which the constructor has to create
// before Triangle can write to it.
struct Builder {
  Mesh mesh;
  Builder() { mesh.submeshes.emplace_back(); }
  uint32_t Vertex(Vec3 p, Vec3 n) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
  }
  // Splits along the a-c diagonal, so the corners must be given in order round the face.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
};

// Angles grow from +X towards +Z. With radius 1, y doubles as the upward part of a normal.
Vec3 Ring(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
float Angle(int i, int segments) { return 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments); }
}  // namespace

Mesh Box(Vec3 size) {
  Builder b;
  Vec3 h = size * 0.5f;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // Two axes spanning the face, chosen so the winding faces outwards.
    Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    // u must not be parallel to n or this product would be zero, hence the switch to X for the top
    // and bottom. Since u x v = n, the corners below run the right way round for all six faces.
    Vec3 v = Cross(n, u);
    Vec3 c = Scale(n, h);
    Vec3 du = Scale(u, h), dv = Scale(v, h);
    uint32_t i0 = b.Vertex(c - du - dv, n), i1 = b.Vertex(c + du - dv, n);
    uint32_t i2 = b.Vertex(c + du + dv, n), i3 = b.Vertex(c - du + dv, n);
    b.Quad(i0, i1, i2, i3);
  }
  b.mesh.name = "box";
  return b.mesh;
}

Mesh Cylinder(float radius, float height, int segments) {
  Builder b;
  float top = height * 0.5f, bottom = -height * 0.5f;
  // Each segment has ten vertices of its own. The rim points appear once for the wall and once for
  // the cap because their normals differ there, which keeps the edge crisp.
  for (int i = 0; i < segments; ++i) {
    float a0 = Angle(i, segments), a1 = Angle(i + 1, segments);
    Vec3 n0 = Ring(a0, 1, 0), n1 = Ring(a1, 1, 0);
    uint32_t p0 = b.Vertex(Ring(a0, radius, bottom), n0), p1 = b.Vertex(Ring(a1, radius, bottom), n1);
    uint32_t p2 = b.Vertex(Ring(a1, radius, top), n1), p3 = b.Vertex(Ring(a0, radius, top), n0);
    b.Quad(p0, p3, p2, p1);
    uint32_t ct = b.Vertex({0, top, 0}, Vec3::Up());
    uint32_t t0 = b.Vertex(Ring(a0, radius, top), Vec3::Up()),
             t1 = b.Vertex(Ring(a1, radius, top), Vec3::Up());
    b.Triangle(ct, t1, t0);
    uint32_t cb = b.Vertex({0, bottom, 0}, -Vec3::Up());
    uint32_t b0 = b.Vertex(Ring(a0, radius, bottom), -Vec3::Up()),
             b1 = b.Vertex(Ring(a1, radius, bottom), -Vec3::Up());
    b.Triangle(cb, b0, b1);
  }
  b.mesh.name = "cylinder";
  return b.mesh;
}

Mesh Cone(float radius, float height, int segments) {
  Builder b;
  // The normal (1, slope) is square to the side line (-radius, height). Radius 3 and height 4 give
  // 0.75, and -3 + 0.75 * 4 = 0. Height must not be zero.
  float slope = radius / height;
  for (int i = 0; i < segments; ++i) {
    float a0 = Angle(i, segments), a1 = Angle(i + 1, segments);
    Vec3 n0 = (Ring(a0, 1, slope)).Normalized(), n1 = (Ring(a1, 1, slope)).Normalized();
    uint32_t p0 = b.Vertex(Ring(a0, radius, 0), n0), p1 = b.Vertex(Ring(a1, radius, 0), n1);
    // The tip has no single normal, so each segment gets its own tip vertex facing midway between
    // its two sides.
    uint32_t tip = b.Vertex({0, height, 0}, (n0 + n1).Normalized());
    b.Triangle(p0, tip, p1);
    uint32_t c = b.Vertex({0, 0, 0}, -Vec3::Up());
    uint32_t q0 = b.Vertex(Ring(a0, radius, 0), -Vec3::Up()), q1 = b.Vertex(Ring(a1, radius, 0), -Vec3::Up());
    b.Triangle(c, q0, q1);
  }
  b.mesh.name = "cone";
  return b.mesh;
}

Mesh Sphere(float radius, int rings, int segments) {
  // The half circle runs from the bottom pole to the top one, keeping the solid on the profile's
  // left.
  Mesh mesh = Lathe(Arc({0, 0}, {radius, radius}, -90, 90, rings), segments);
  mesh.name = "sphere";
  return mesh;
}

Mesh Disc(float radius, int segments) {
  Builder b;
  // One centre vertex serves the whole fan because every normal points up.
  uint32_t c = b.Vertex({0, 0, 0}, Vec3::Up());
  for (int i = 0; i < segments; ++i) {
    uint32_t p0 = b.Vertex(Ring(Angle(i, segments), radius, 0), Vec3::Up());
    uint32_t p1 = b.Vertex(Ring(Angle(i + 1, segments), radius, 0), Vec3::Up());
    b.Triangle(c, p1, p0);
  }
  b.mesh.name = "disc";
  return b.mesh;
}

Mesh RadialGrid(float radius, int rings, int segments) {
  // Outside in, so the lathe's faces look up.
  std::vector<Vec2> profile;
  for (int k = rings; k >= 0; --k) {
    // Squaring t packs the rings towards the centre: four rings stand at 1, 0.5625, 0.25 and
    // 0.0625 of the radius, and k = 0 lands on the axis.
    float t = static_cast<float>(k) / static_cast<float>(rings);
    profile.push_back({radius * t * t, 0});
  }
  Mesh mesh = Lathe(profile, segments);
  mesh.name = "radial grid";
  return mesh;
}

Mesh Rotated(Mesh mesh, Quat rotation) {
  for (Vec3& p : mesh.positions) p = rotation * p;
  for (Vec3& n : mesh.normals) n = rotation * n;
  return mesh;
}

Mesh Scaled(Mesh mesh, Vec3 scale) {
  for (Vec3& p : mesh.positions) p = sf::Scale(p, scale);
  // Normals scale by the inverse to stay square to a stretched surface. Components must be
  // non-zero, and positive ones keep the winding facing outwards, since the indices are left as
  // they are.
  Vec3 inverse{1 / scale.x, 1 / scale.y, 1 / scale.z};
  for (Vec3& n : mesh.normals) n = sf::Scale(n, inverse).Normalized();
  return mesh;
}

Mesh Translated(Mesh mesh, Vec3 offset) {
  for (Vec3& p : mesh.positions) p += offset;
  return mesh;
}

Mesh Repeated(const Mesh& part, int count, float startDegrees) {
  Mesh out;
  out.name = part.name;
  out.submeshes.emplace_back();
  for (int i = 0; i < count; ++i) {
    Quat turn = Quat::AngleAxis(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count),
                                Vec3::Up());
    // Each copy's indices are shifted past the vertices already written. All the part's sub-meshes
    // end up in one, so its material split is lost; a count of 0 leaves that sub-mesh empty.
    auto base = static_cast<uint32_t>(out.positions.size());
    for (size_t v = 0; v < part.positions.size(); ++v) {
      out.positions.push_back(turn * part.positions[v]);
      out.normals.push_back(turn * part.normals[v]);
    }
    for (const auto& sub : part.submeshes)
      for (uint32_t index : sub) out.submeshes[0].push_back(base + index);
  }
  return out;
}

Mesh Faceted(const Mesh& mesh) {
  Mesh out;
  out.name = mesh.name;
  for (const auto& sub : mesh.submeshes) {
    out.submeshes.emplace_back();
    // Every triangle gets three vertices of its own, so no normal is shared across an edge. The
    // sub-mesh split is kept, and the vertex count becomes the index count.
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      Vec3 a = mesh.positions[sub[t]], b = mesh.positions[sub[t + 1]], c = mesh.positions[sub[t + 2]];
      Vec3 n = Cross(b - a, c - a).Normalized();
      for (Vec3 p : {a, b, c}) {
        out.submeshes.back().push_back(static_cast<uint32_t>(out.positions.size()));
        out.positions.push_back(p);
        out.normals.push_back(n);
      }
    }
  }
  return out;
}

}  // namespace sf::primitives
