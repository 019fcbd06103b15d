// GpuMesh: one Mesh uploaded to the GPU: interleaved positions and normals,
// one index range per sub-mesh, and what drawing it needs to know: its
// bounds (to skip it when off screen) and which winding faces outwards (found
// from the normals, so back faces can be culled; a mesh whose triangles
// disagree is drawn two-sided). Broken input is repaired rather than trusted:
// triangles naming vertices that do not exist are dropped and missing normals
// are computed, each with a warning naming the mesh.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace sf {

enum class MeshWinding {
  Outward,   ///< Cross(b - a, c - a) points along the normals: culling works as the content means
  Inward,    ///< the opposite order
  TwoSided,  ///< mixed: drawn without culling
};

class GpuMesh {
 public:
  struct Range {
    size_t byteOffset = 0;  ///< into the index buffer
    GLsizei count = 0;      ///< indices
  };

  /// Vertex attribute slots every mesh shader reads.
  static constexpr GLuint kPositionSlot = 0;
  static constexpr GLuint kNormalSlot = 1;

  explicit GpuMesh(const Mesh& mesh);

  /// Binds the vertex array; instance attributes may then be pointed at another buffer.
  void Bind() const { glBindVertexArray(vertexArray_.Name()); }
  const std::vector<Range>& Submeshes() const { return submeshes_; }
  GLenum IndexType() const { return indexType_; }
  MeshWinding Winding() const { return winding_; }
  Vec3 BoundsMin() const { return boundsMin_; }
  Vec3 BoundsMax() const { return boundsMax_; }
  /// Centre and radius of a sphere around every vertex, local space.
  Vec3 SphereCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
  float SphereRadius() const { return sphereRadius_; }

 private:
  GlVertexArray vertexArray_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::vector<Range> submeshes_;
  GLenum indexType_ = GL_UNSIGNED_INT;
  MeshWinding winding_ = MeshWinding::TwoSided;
  Vec3 boundsMin_, boundsMax_;
  float sphereRadius_ = 0;
};

}  // namespace sf
