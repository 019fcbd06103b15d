// MeshPass: draws the scene's opaque mesh renderers. Renderers are sorted by
// mesh so each mesh is bound once, and every sub-mesh of a mesh is one
// instanced draw for all the nodes that show it, with each node's matrix and
// material (colour, smoothness, unlit) as instance data. Nodes wholly outside
// the view are skipped. Opaque surfaces ignore material alpha; blended ones
// (overlays lying on a surface, drawn after the opaque scene) mix by it and
// write no depth. Back faces are culled where the mesh's winding allows it.
#pragma once

#include <vector>

#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/Mat4.h"
#include "engine/render/gl/ShaderProgram.h"

namespace sf {

class GpuMesh;
class MeshCache;
class MeshRenderer;
struct FrameView;
struct RenderStats;

class MeshPass {
 public:
  enum class Blend { Opaque, Alpha };

  explicit MeshPass(MeshCache& meshes);

  void Draw(const std::vector<MeshRenderer*>& renderers, const FrameView& view, RenderStats& stats,
            Blend blend = Blend::Opaque);

 private:
  struct Item {
    const GpuMesh* mesh;
    bool mirrored;
    Mat4 model;
    const MeshRenderer* renderer;
  };
  /// Items [first, last) share a mesh and a handedness: one draw per sub-mesh.
  struct Group {
    size_t first, last;
  };
  /// One instance record as the vertex shader reads it.
  struct Instance {
    float model[16];
    float color[4];
    float material[4];  // x: smoothness, y: 1 when unlit
  };

  void Collect(const std::vector<MeshRenderer*>& renderers, const FrameView& view);
  void DrawGroup(const Group& group, size_t& instanceBase, RenderStats& stats);

  MeshCache& meshes_;
  ShaderProgram program_;
  GLint twoSidedUniform_ = -1;
  GLint blendedUniform_ = -1;
  DynamicBuffer instances_;
  std::vector<Item> items_;
  std::vector<Group> groups_;
  std::vector<Instance> records_;
};

}  // namespace sf
