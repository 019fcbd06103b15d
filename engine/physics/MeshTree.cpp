/*
 * Copies a triangle mesh into flat arrays and builds Bullet's search tree over them. Unusable
 * triangles are left out, but every vertex is copied, so the remaining indices keep their meaning.
 * Bullet gets raw pointers to the copies, so both arrays must stay unchanged once the shape is
 * built.
 */
#include "engine/physics/MeshTree.h"

#include <cmath>

#include "engine/core/Log.h"

namespace sf {

namespace {
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

MeshTree::MeshTree(std::shared_ptr<const TriangleMesh> mesh, std::string_view owner)
    : mesh_(std::move(mesh)) {
  const TriangleMesh& m = *mesh_;
  vertices_.reserve(m.vertices.size() * 3);
  for (Vec3 v : m.vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  size_t dropped = 0;
  indices_.reserve(m.TriangleCount() * 3);
  for (size_t t = 0; t < m.TriangleCount(); ++t) {
    const uint32_t* tri = &m.indices[t * 3];
    bool usable = true;
    // The range test comes first, so a bad index never reads a vertex. With four vertices, indices
    // 0 1 2 0 2 9 keep the first triangle and drop the second.
    for (int k = 0; k < 3; ++k) usable = usable && tri[k] < m.vertices.size() && IsFinite(m.vertices[tri[k]]);
    if (!usable) {
      ++dropped;
      continue;
    }
    for (int k = 0; k < 3; ++k) indices_.push_back(static_cast<int>(tri[k]));
  }
  if (m.indices.size() % 3 != 0)
    Log::Warnf("physics: mesh of '{}' has {} indices, not a multiple of 3; the last {} are ignored", owner,
               m.indices.size(), m.indices.size() % 3);
  if (dropped > 0)
    Log::Warnf("physics: mesh of '{}' has {} triangles with a missing or broken vertex; they are left out",
               owner, dropped);
  if (indices_.empty()) {
    Log::Warnf("physics: mesh of '{}' has no usable triangle; it collides with nothing", owner);
    return;
  }
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(indices_.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(m.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  part.m_indexType = PHY_INTEGER;
  // btScalar is float or double depending on how Bullet is configured, and the tag must match the
  // copied data.
  part.m_vertexType = sizeof(btScalar) == sizeof(double) ? PHY_DOUBLE : PHY_FLOAT;
  array_ = std::make_unique<btTriangleIndexVertexArray>();
  array_->addIndexedMesh(part, PHY_INTEGER);
  // The flags ask for a quantized tree and for building it right away.
  shape_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true, true);
}

// Members are destroyed in reverse order of declaration: the shape, then the array it points at,
// then the data.
MeshTree::~MeshTree() = default;

}  // namespace sf
