/*
 * Steps one simulation per particle system and gathers the billboards in one list, so a single
 * upload serves both instanced draws. The alpha blended run comes first and alphaCount marks where
 * the additive one begins. Each call stamps the entries it visits with frame_ and erases the
 * others, so a system left out of the list for one call loses its particles and later starts with
 * a new simulation.
 */
#include "engine/render/gl/ParticlePass.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/NodeMatrix.h"
#include "engine/render/gl/RenderStats.h"

namespace sf {

namespace {
constexpr GLuint kCenterSlot = 1;  // xyz: centre, w: size
constexpr GLuint kColorSlot = 2;

// The size is a full width: with size 2, a corner of (1, 0) lies 1 unit from the centre along
// cameraRight.
const char* const kVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centerSize;
layout(location = 2) in vec4 color;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec3 offset = (cameraRight.xyz * corner.x + cameraUp.xyz * corner.y) * (centerSize.w * 0.5);
  vCorner = corner;
  vColor = color;
  gl_Position = viewProjection * vec4(centerSize.xyz + offset, 1.0);
}
)";

// Premultiplied output: the same shader serves alpha blending and glowing (additive) systems.
const char* const kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner, vCorner);
  if (r2 >= 1.0) discard;
  float falloff = 1.0 - r2;
  float alpha = vColor.a * falloff * falloff;
  fragColor = vec4(vColor.rgb * alpha, alpha);
}
)";
}  // namespace

ParticlePass::ParticlePass()
    : program_("particles", std::string(FrameUniforms::kGlsl) + kVertex, kFragment), seeds_(0x9A871C1Eu) {
  glBindVertexArray(vertexArray_.Name());
  // Attached while the vertex array is bound, so the array keeps the corner attribute and Draw
  // only has to bind it again.
  quad_.Attach();
  glBindVertexArray(0);
}

void ParticlePass::Draw(const std::vector<ParticleSystem*>& systems, const FrameView& view,
                        RenderStats& stats) {
  ++frame_;
  // Game time since the last draw, so drawing a frame twice does not run the particles twice.
  const float dt =
      lastTime_ < 0 ? view.gameDeltaTime : static_cast<float>(std::max(0.0, view.gameTime - lastTime_));
  // On the first call lastTime_ is -1 and the frame's own delta is used. A clock that goes back,
  // say from 10 to 4, gives a step of 0.
  lastTime_ = view.gameTime;
  billboards_.clear();
  size_t alphaCount = 0;
  // Alpha blended systems first, then the glowing ones, each a run of the same buffer.
  for (bool additive : {false, true}) {
    for (ParticleSystem* system : systems) {
      if (system->additive != additive) continue;
      auto it = simulations_.find(system->Id());
      if (it == simulations_.end())
        it = simulations_.emplace(system->Id(), Entry{ParticleSimulation(seeds_.Next64()), 0}).first;
      Entry& entry = it->second;
      entry.frame = frame_;
      const Mat4 world = WorldMatrix(system->GetNode());
      // Stepping comes before appending, so particles emitted in this call are drawn in it too.
      entry.simulation.Step(*system, world, dt);
      entry.simulation.AppendBillboards(*system, world.TransformPoint(Vec3{}), billboards_);
    }
    if (!additive) alphaCount = billboards_.size();
  }
  std::erase_if(simulations_, [this](const auto& item) { return item.second.frame != frame_; });
  // The simulations have already advanced by this point, so they keep time even when nothing can
  // be drawn.
  if (billboards_.empty() || !program_.Valid()) return;
  stats.particles += billboards_.size();

  instances_.Upload(billboards_);
  program_.Use();
  glBindVertexArray(vertexArray_.Name());
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  DrawRange(0, alphaCount, false, stats);
  DrawRange(alphaCount, billboards_.size() - alphaCount, true, stats);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void ParticlePass::DrawRange(size_t first, size_t count, bool additive, RenderStats& stats) {
  if (count == 0) return;
  // The shader has already multiplied colour by alpha. A red of 1 at alpha 0.25 over 0.8 gives
  // 0.25 + 0.75 * 0.8 = 0.85 when blended, and 0.25 + 0.8 = 1.05 when additive.
  glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  instances_.Bind();
  const size_t base = first * sizeof(ParticleBillboard);
  glEnableVertexAttribArray(kCenterSlot);
  // Reads four floats from position on, so size must directly follow it in ParticleBillboard to
  // arrive as w.
  glVertexAttribPointer(kCenterSlot, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleBillboard),
                        reinterpret_cast<const void*>(base + offsetof(ParticleBillboard, position)));
  glVertexAttribDivisor(kCenterSlot, 1);
  glEnableVertexAttribArray(kColorSlot);
  // Normalised bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleBillboard),
                        reinterpret_cast<const void*>(base + offsetof(ParticleBillboard, rgba)));
  glVertexAttribDivisor(kColorSlot, 1);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, BillboardQuad::kVertexCount, static_cast<GLsizei>(count));
  stats.AddDraw(2 * count);
}

}  // namespace sf
