// TrailPass: the ribbons behind moving nodes. Keeps a TrailHistory per
// TrailRenderer (by object id; dropped once the trail is gone or hidden),
// builds every ribbon into one vertex buffer each frame, turned to face the
// camera, narrowing and fading along its length with soft edges, and draws
// the alpha blended ribbons and then the glowing ones as two runs of it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/TrailHistory.h"

namespace sf {

class TrailRenderer;
struct FrameView;
struct RenderStats;

class TrailPass {
 public:
  TrailPass();

  void Draw(const std::vector<TrailRenderer*>& trails, const FrameView& view, RenderStats& stats);

 private:
  struct Vertex {
    Vec3 position;
    float across;  // -1 on one edge of the ribbon, +1 on the other
    uint8_t rgba[4];
  };
  struct Entry {
    TrailHistory history;
    uint64_t frame = 0;
  };
  void AppendRibbon(const TrailRenderer& trail, const TrailHistory& history, const FrameView& view);

  ShaderProgram program_;
  GlVertexArray vertexArray_;
  DynamicBuffer vertices_;
  std::unordered_map<ObjectId, Entry> histories_;
  std::vector<Vertex> buffer_;
  uint64_t frame_ = 0;
};

}  // namespace sf
