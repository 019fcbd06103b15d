/*
 * Uploads a Mesh in one go, inside the constructor. Triangles are filtered first, and the filtered
 * lists feed the normals, the winding and the index ranges, so all of them agree on which
 * triangles exist. Positions and normals are then interleaved while the bounds grow, and both
 * buffers are attached to one vertex array. Nothing is changed afterwards; drawing only reads the
 * results.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace sf {

namespace {
// Share of triangles that must agree before one winding is trusted for culling.
constexpr float kWindingAgreement = 0.95f;

// Uploaded byte for byte: the attribute pointers in the constructor take their stride and offset
// from this layout.
struct Vertex {
  Vec3 position;
  Vec3 normal;
};

std::string NameOf(const Mesh& mesh) { return mesh.name.empty() ? std::string("(unnamed)") : mesh.name; }

/// The sub-meshes with every triangle that names a missing vertex left out.
std::vector<std::vector<uint32_t>> ValidTriangles(const Mesh& mesh) {
  const size_t vertexCount = mesh.positions.size();
  size_t dropped = 0;
  // One list per sub-mesh, even if it ends up empty, so sub-mesh numbers still match the source
  // mesh.
  std::vector<std::vector<uint32_t>> out(mesh.submeshes.size());
  for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
    const auto& in = mesh.submeshes[s];
    // Seven indices make two triangles and one leftover, which counts as dropped.
    dropped += in.size() % 3;
    out[s].reserve(in.size());
    // Written as i + 2 < size because size - 2 would wrap round for a list of fewer than two
    // indices.
    for (size_t i = 0; i + 2 < in.size(); i += 3) {
      if (in[i] < vertexCount && in[i + 1] < vertexCount && in[i + 2] < vertexCount) {
        out[s].insert(out[s].end(), {in[i], in[i + 1], in[i + 2]});
      } else {
        dropped += 3;
      }
    }
  }
  if (dropped > 0)
    Log::Warnf(
        "Renderer: mesh '{}' has {} indices outside its {} vertices or in no whole triangle; they are not "
        "drawn",
        NameOf(mesh), dropped, vertexCount);
  return out;
}

/// Area-weighted vertex normals from the triangles, for meshes made without normals.
std::vector<Vec3> ComputedNormals(const Mesh& mesh, const std::vector<std::vector<uint32_t>>& triangles) {
  std::vector<Vec3> normals(mesh.positions.size());
  for (const auto& list : triangles)
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const Vec3 a = mesh.positions[list[i]], b = mesh.positions[list[i + 1]],
                 c = mesh.positions[list[i + 2]];
      // The cross product is twice as long as the triangle's area, so adding it unnormalised gives
      // large triangles more say.
      const Vec3 face = Cross(b - a, c - a);
      for (size_t k = 0; k < 3; ++k) normals[list[i + k]] += face;
    }
  // A vertex used by no triangle, or whose faces cancel out, has no direction to normalise and
  // gets up instead.
  for (Vec3& n : normals) n = n.SqrLength() > 0 ? n.Normalized() : Vec3::Up();
  return normals;
}

MeshWinding FindWinding(const std::vector<Vertex>& vertices,
                        const std::vector<std::vector<uint32_t>>& triangles) {
  size_t along = 0, against = 0;
  for (const auto& list : triangles)
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const Vertex& a = vertices[list[i]];
      const Vertex& b = vertices[list[i + 1]];
      const Vertex& c = vertices[list[i + 2]];
      // Positive when the triangle's geometric normal agrees with its summed vertex normals.
      // Degenerate triangles give 0 and have no vote.
      const float side =
          Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal);
      if (side > 0)
        ++along;
      else if (side < 0)
        ++against;
    }
  const float total = static_cast<float>(along + against);
  // Without this, zero votes would pass the next test as 0 >= 0 and report Outward.
  if (total == 0) return MeshWinding::TwoSided;
  // Of 100 votes, 96 along give Outward, while 90 along and 10 against give TwoSided.
  if (static_cast<float>(along) >= kWindingAgreement * total) return MeshWinding::Outward;
  if (static_cast<float>(against) >= kWindingAgreement * total) return MeshWinding::Inward;
  return MeshWinding::TwoSided;
}

template <class Index>
std::vector<Index> Concatenate(const std::vector<std::vector<uint32_t>>& lists) {
  // Keeps the order of the lists, which the sub-mesh ranges in the constructor count on.
  std::vector<Index> out;
  for (const auto& list : lists)
    for (uint32_t i : list) out.push_back(static_cast<Index>(i));
  return out;
}
}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
  const auto triangles = ValidTriangles(mesh);
  std::vector<Vec3> computed;
  const bool hasNormals = mesh.normals.size() == mesh.positions.size();
  if (!hasNormals) {
    Log::Warnf("Renderer: mesh '{}' has {} normals for {} vertices; computing them", NameOf(mesh),
               mesh.normals.size(), mesh.positions.size());
    computed = ComputedNormals(mesh, triangles);
  }
  const std::vector<Vec3>& normals = hasNormals ? mesh.normals : computed;

  std::vector<Vertex> vertices(mesh.positions.size());
  constexpr float kHuge = std::numeric_limits<float>::max();
  // Starts inside out, so the first vertex sets both corners.
  boundsMin_ = {kHuge, kHuge, kHuge};
  boundsMax_ = {-kHuge, -kHuge, -kHuge};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    vertices[i] = Vertex{p, normals[i]};
    boundsMin_ = {std::min(boundsMin_.x, p.x), std::min(boundsMin_.y, p.y), std::min(boundsMin_.z, p.z)};
    boundsMax_ = {std::max(boundsMax_.x, p.x), std::max(boundsMax_.y, p.y), std::max(boundsMax_.z, p.z)};
  }
  // With no vertices the corners would stay inside out, so they collapse to the origin.
  if (vertices.empty()) boundsMin_ = boundsMax_ = Vec3{};
  // SphereCenter is the middle of the bounds, so it can be asked for only once they are final.
  const Vec3 center = SphereCenter();
  for (const Vertex& v : vertices) sphereRadius_ = std::max(sphereRadius_, (v.position - center).Length());
  winding_ = FindWinding(vertices, triangles);

  // The vertex array must be bound first, because it records the attribute pointers and the index
  // buffer binding made below.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPositionSlot);
  glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(kNormalSlot);
  glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));

  // Small meshes (all of the game's) take half the index memory with 16-bit indices.
  const bool small = vertices.size() <= std::numeric_limits<uint16_t>::max();
  // At the limit of 65535 vertices the largest index is 65534, so the narrowing in Concatenate
  // loses nothing.
  indexType_ = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const size_t indexSize = small ? sizeof(uint16_t) : sizeof(uint32_t);
  size_t offset = 0;
  for (const auto& list : triangles) {
    // With 16-bit indices, sub-meshes of 6 and 9 indices start at bytes 0 and 12.
    submeshes_.push_back(Range{offset * indexSize, static_cast<GLsizei>(list.size())});
    offset += list.size();
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  if (small) {
    const auto data = Concatenate<uint16_t>(triangles);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * indexSize), data.data(),
                 GL_STATIC_DRAW);
  } else {
    const auto data = Concatenate<uint32_t>(triangles);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * indexSize), data.data(),
                 GL_STATIC_DRAW);
  }
  // Unbound so that a later index buffer binding does not replace this mesh's.
  glBindVertexArray(0);
}

}  // namespace sf
