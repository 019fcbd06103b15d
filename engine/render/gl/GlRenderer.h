// GlRenderer: draws the world through its main camera with OpenGL 3.3 core
// (the part OpenGL ES 3.0 shares). A frame clears to the camera's colour,
// then draws the opaque meshes (lit by the scene's SceneLighting), the water,
// the soft contact shadows, the particles, the trails, the text labels and
// last the user interface of every canvas. With no main camera it clears to
// the sky colour and draws only the user interface. Behaviours that are disabled, or on inactive nodes, are
// not drawn. Colours come out as the game gives them (no gamma step).
//
// Create it, use it and destroy it with its GL context current. Meshes are
// uploaded the first time they are drawn and freed once the game lets go of
// them. ReadPixels reads the frame just drawn: call it before the window
// swaps its buffers. A GL error met while drawing is logged once per kind.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderStats.h"

namespace sf {

class ContactShadowPass;
class FrameUniforms;
class LabelPass;
class MeshCache;
class MeshPass;
class ParticlePass;
class TrailPass;
class UiPass;
class WaterPass;

class GlRenderer final : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(World& world, int width, int height) override;
  bool ReadPixels(Image& out) override;

  /// What the last frame drew.
  const RenderStats& Stats() const { return stats_; }
  /// Meshes with buffers on the GPU.
  size_t UploadedMeshCount() const;
  /// Particle systems being simulated.
  size_t SimulatedParticleSystemCount() const;

 private:
  void Clear(const Color& color) const;
  /// Logs GL errors raised since the last check, each kind once.
  void ReportGlErrors();

  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<FrameUniforms> frame_;
  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<WaterPass> waterPass_;
  std::unique_ptr<ContactShadowPass> shadowPass_;
  std::unique_ptr<ParticlePass> particlePass_;
  std::unique_ptr<TrailPass> trailPass_;
  std::unique_ptr<LabelPass> labelPass_;
  std::unique_ptr<UiPass> uiPass_;
  RenderStats stats_;
  std::vector<unsigned> reportedErrors_;
  uint64_t framesDrawn_ = 0;
  int width_ = 0, height_ = 0;  // of the last frame drawn; zero when there is none
};

}  // namespace sf
