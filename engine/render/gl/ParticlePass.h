// ParticlePass: simulates every playing particle system (one
// ParticleSimulation per system, kept by the system's object id and dropped
// once the system is gone or hidden) and draws all their particles as soft
// round billboards turned to the camera: one instanced draw for the alpha
// blended systems and one for the glowing ones. Particles are depth tested
// but do not hide each other.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/gl/BillboardQuad.h"
#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/ParticleSimulation.h"
#include "engine/render/gl/ShaderProgram.h"

namespace sf {

class ParticleSystem;
struct FrameView;
struct RenderStats;

class ParticlePass {
 public:
  ParticlePass();

  /// Steps the simulations by the game time since the last call and draws them.
  void Draw(const std::vector<ParticleSystem*>& systems, const FrameView& view, RenderStats& stats);
  /// Systems with a simulation (alive or playing), for tests.
  size_t SimulationCount() const { return simulations_.size(); }

 private:
  struct Entry {
    ParticleSimulation simulation;
    uint64_t frame = 0;  // last frame the system was seen
  };
  void DrawRange(size_t first, size_t count, bool additive, RenderStats& stats);

  ShaderProgram program_;
  BillboardQuad quad_;
  GlVertexArray vertexArray_;
  DynamicBuffer instances_;
  std::unordered_map<ObjectId, Entry> simulations_;
  std::vector<ParticleBillboard> billboards_;
  Random seeds_;
  uint64_t frame_ = 0;
  double lastTime_ = -1;  // game time of the last call
};

}  // namespace sf
