/*
 * Turns a world into one finished frame. Render condenses the camera, the light and the clock into
 * a FrameView, clears the window's framebuffer, sorts the mesh renderers into groups and hands
 * them to the passes in a fixed order, ending with the interface. The size Render stores is what
 * Clear and ReadPixels work with, so neither has a frame to act on before it has run. The mesh and
 * water passes share one mesh cache, which is collected after the last draw.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/ContactShadowPass.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/LabelPass.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/TrailPass.h"
#include "engine/render/gl/UiPass.h"
#include "engine/render/gl/WaterPass.h"

namespace sf {

namespace {
/// The world's live behaviours of type T that are switched on.
template <class T>
std::vector<T*> Enabled(const World& world) {
  std::vector<T*> found = world.FindBehaviours<T>();
  // The order of the rest is kept, so the first enabled light stays the one Render picks.
  std::erase_if(found, [](const T* b) { return !b->Enabled(); });
  return found;
}

Camera* MainCamera(const World& world) { return MainCameraOf(world); }

const Color& SkyWithoutCamera() {
  // Built once from a default Camera, so the sky follows whatever default colour that class has.
  static const Color sky = Camera{}.clearColor;
  return sky;
}
}  // namespace

void GlRenderer::ReportGlErrors() {
  // Asking for errors waits until the GPU has caught up with the frame. A desktop driver answers
  // at once; a browser's WebGL answers through its GPU process, which costs a frame's worth of
  // time, so the web build asks once in a while.
#ifdef __EMSCRIPTEN__
  constexpr int kFramesBetweenChecks = 600;
#else
  constexpr int kFramesBetweenChecks = 1;
#endif
  // The count is taken before it grows, so the first frame is checked: with 600 that means frames
  // 0, 600, 1200. A remainder by 1 is 0 for every frame.
  if (framesDrawn_++ % kFramesBetweenChecks != 0) return;
  // Each call returns one pending error and clears it, so the loop runs until none is left.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    if (std::find(reportedErrors_.begin(), reportedErrors_.end(), error) != reportedErrors_.end()) continue;
    reportedErrors_.push_back(error);
    Log::Warnf("Renderer: GL error 0x{:04X} while drawing a frame", static_cast<unsigned>(error));
  }
}

// Members are built in the order the header declares them. meshes_ stands first there, so the
// passes given a reference to it get a live cache, and it is destroyed after them.
GlRenderer::GlRenderer()
    : meshes_(std::make_unique<MeshCache>()),
      frame_(std::make_unique<FrameUniforms>()),
      meshPass_(std::make_unique<MeshPass>(*meshes_)),
      waterPass_(std::make_unique<WaterPass>(*meshes_)),
      shadowPass_(std::make_unique<ContactShadowPass>()),
      particlePass_(std::make_unique<ParticlePass>()),
      trailPass_(std::make_unique<TrailPass>()),
      labelPass_(std::make_unique<LabelPass>()),
      uiPass_(std::make_unique<UiPass>()) {}

// Defaulted here, where the pass classes are complete; the header only forward declares them, and
// unique_ptr cannot delete an incomplete type.
GlRenderer::~GlRenderer() = default;

size_t GlRenderer::UploadedMeshCount() const { return meshes_->Size(); }

size_t GlRenderer::SimulatedParticleSystemCount() const { return particlePass_->SimulationCount(); }

void GlRenderer::Clear(const Color& color) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor test and the write masks, so a state left by an earlier draw would
  // leave parts of the old frame standing.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(color.r, color.g, color.b, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::Render(World& world, int width, int height) {
  // Comes before the size check, so a skipped frame reports no draws.
  stats_.Reset();
  if (width <= 0 || height <= 0) {
    width_ = height_ = 0;  // a minimised window: nothing to draw into, nothing to read
    return;
  }
  width_ = width;
  height_ = height;
  const Camera* camera = MainCamera(world);
  if (!camera) {
    Clear(SkyWithoutCamera());
    uiPass_->Draw(world, width, height, stats_);
    glUseProgram(0);
    meshes_->Collect();
    ReportGlErrors();
    return;
  }
  const std::vector<SceneLighting*> lights = Enabled<SceneLighting>(world);
  // Only the first enabled light counts; with none, Make receives null.
  const FrameView view =
      FrameView::Make(*camera, lights.empty() ? nullptr : lights.front(), world.GetClock(), width, height);
  Clear(view.clearColor);
  frame_->Upload(view);
  // Lets a fragment at exactly the stored depth through, which the default GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);

  std::vector<MeshRenderer*> solids, overlays;
  std::vector<WaterPass::Surface> water;
  // Each renderer lands in one list. An enabled water surface wins over the blended flag; a
  // disabled one is ignored and the mesh is drawn as an ordinary one.
  for (MeshRenderer* renderer : Enabled<MeshRenderer>(world)) {
    WaterSurface* surface = renderer->GetNode().GetBehaviour<WaterSurface>();
    if (surface && surface->Enabled())
      water.push_back(WaterPass::Surface{renderer, surface});
    else if (renderer->blended)
      overlays.push_back(renderer);
    else
      solids.push_back(renderer);
  }
  // Solids go first so that what follows can be tested against their depth. Overlays blend over
  // the contact shadows, so they have to come after them.
  meshPass_->Draw(solids, view, stats_);
  waterPass_->Draw(water, view, stats_);
  shadowPass_->Draw(Enabled<ContactShadow>(world), view, stats_);
  meshPass_->Draw(overlays, view, stats_, MeshPass::Blend::Alpha);
  particlePass_->Draw(Enabled<ParticleSystem>(world), view, stats_);
  trailPass_->Draw(Enabled<TrailRenderer>(world), view, stats_);
  labelPass_->DrawLabels(Enabled<TextLabel>(world), view, stats_);
  uiPass_->Draw(world, width, height, stats_);

  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glUseProgram(0);
  meshes_->Collect();
  ReportGlErrors();
}

bool GlRenderer::ReadPixels(Image& out) {
  // On failure the caller's image is left untouched.
  if (width_ <= 0 || height_ <= 0) return false;
  Image image(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL reads bottom row first; Image keeps the top row first. The frame on screen is opaque.
  const size_t row = static_cast<size_t>(width_) * 4;
  out = Image(width_, height_);
  // With a height of 3, output rows 0, 1 and 2 come from read rows 2, 1 and 0.
  for (int y = 0; y < height_; ++y)
    std::copy_n(&image.rgba[static_cast<size_t>(height_ - 1 - y) * row], row,
                &out.rgba[static_cast<size_t>(y) * row]);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

}  // namespace sf
