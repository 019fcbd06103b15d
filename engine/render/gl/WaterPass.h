// WaterPass: the sea around the platform. A water node's mesh says where the
// water is; the surface itself is a fine grid laid over the mesh's extent and
// cut to the mesh's outline with the stencil buffer, so any shape of mesh
// (the game's is a wide disc of few triangles) gets a smooth swell. The
// vertex shader lifts the grid into a slow swell (waveSize long, waveHeight
// high, waveSpeed cycles a second) and the fragment shader adds fine ripples
// (a pattern rippleSize / 8 world units across), a lighter sky reflection at
// grazing angles, sparkles of sun and fog into the horizon, tinted by the
// renderer's first material colour. The water moves in real time, so it
// keeps rolling while the game is paused.
#pragma once

#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"

namespace sf {

class MeshCache;
class MeshRenderer;
class WaterSurface;
struct FrameView;
struct RenderStats;

class WaterPass {
 public:
  struct Surface {
    MeshRenderer* renderer;
    WaterSurface* water;
  };

  explicit WaterPass(MeshCache& meshes);

  void Draw(const std::vector<Surface>& surfaces, const FrameView& view, RenderStats& stats);

 private:
  MeshCache& meshes_;
  ShaderProgram outline_;  // marks the mesh's pixels in the stencil buffer
  ShaderProgram surface_;
  GLint outlineModel_ = -1;
  GLint model_ = -1, localMin_ = -1, localMax_ = -1, color_ = -1, wave_ = -1, phase_ = -1;
  GlVertexArray gridArray_;
  GlBuffer gridVertices_;
  GlBuffer gridIndices_;
  GLsizei gridIndexCount_ = 0;
  bool hasStencil_ = false;
};

}  // namespace sf
