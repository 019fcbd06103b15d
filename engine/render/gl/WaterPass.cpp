/*
 * Draws each water surface in two steps: the mesh's triangles write a number into the stencil
 * buffer, then a shared unit grid, stretched over the mesh's bounds and moved by the swell, is
 * drawn only where that number stands. The constructor builds both programs and the grid once and
 * checks for stencil bits; without them the first step is left out. Draw relies on a stencil
 * buffer free of old marks, and once past its early return it leaves the stencil test off and
 * culling on.
 */
#include "engine/render/gl/WaterPass.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/LightingGlsl.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/NodeMatrix.h"
#include "engine/render/gl/RenderStats.h"

namespace sf {

namespace {
// 65 x 65 points make 4,225 vertices, within reach of 16-bit indices; 256 cells per side would be
// too many.
constexpr int kGridCells = 64;  // per side
constexpr float kRippleTilesPerUnit = 1.0f / 8.0f;
constexpr double kRippleSpeedOfSwell = 1.6;

// The swell: two long waves crossing at an angle. The grid's vertices move with it and
// hand its slope on to the fragments: the waves are long next to a grid cell, so the
// interpolated slope is the swell's, and the pixels only add the fine ripples.
const char* const kSwellGlsl = R"(
uniform vec4 wave;   // x: swell length, y: ripple length, z: swell height
uniform vec2 phase;  // radians: swell, ripples
const vec2 kSwellA = vec2(0.8, 0.6);
const vec2 kSwellB = vec2(-0.45, 0.89);
// Height (x) and slope along world x and z (y, z).
vec3 Swell(vec2 p) {
  float k = 6.2831853 / max(wave.x, 0.01);
  float a = dot(p, kSwellA) * k + phase.x;
  float b = dot(p, kSwellB) * k * 1.37 + phase.x * 1.21 + 1.3;
  float h = wave.z * (0.62 * sin(a) + 0.38 * sin(b));
  vec2 slope = wave.z * k * (0.62 * cos(a) * kSwellA + 0.38 * 1.37 * cos(b) * kSwellB);
  return vec3(h, slope);
}
)";

// No swell is applied here: the outline is that of the mesh at rest, so the water's edge stays put
// while the surface moves.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;
void main() { gl_Position = viewProjection * model * vec4(position, 1.0); }
)";

const char* const kOutlineFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// The grid lies at the top of the mesh's bounds. The swell is added after the model matrix, so its
// height and length are in world units whatever the node's scale.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec2 grid;
uniform mat4 model;
uniform vec3 localMin;
uniform vec3 localMax;
out vec3 vWorld;
out vec2 vSwellSlope;
void main() {
  vec3 local = vec3(mix(localMin.x, localMax.x, grid.x), localMax.y, mix(localMin.z, localMax.z, grid.y));
  vec4 world = model * vec4(local, 1.0);
  vec3 swell = Swell(world.xz);
  world.y += swell.x;
  vWorld = world.xyz;
  vSwellSlope = swell.yz;
  gl_Position = viewProjection * world;
}
)";

// A height field with slopes sx and sz has the normal (-sx, 1, -sz). The sky's share grows with
// the fourth power of 1 - facing: 0.55 edge on, about 0.034 at facing 0.5, none when seen head on.
// Output alpha is fixed at 1, so the tint's alpha has no effect.
const char* const kSurfaceFragment = R"(
uniform vec4 color;
in vec3 vWorld;
in vec2 vSwellSlope;
out vec4 fragColor;
// Fine ripples: three short waves in different directions, as slopes.
vec2 Ripples(vec2 p) {
  float k = 6.2831853 / max(wave.y, 0.01);
  vec2 d1 = vec2(0.96, 0.28), d2 = vec2(-0.6, 0.8), d3 = vec2(0.2, -0.98);
  vec2 s = 0.055 * cos(dot(p, d1) * k + phase.y) * d1;
  s += 0.045 * cos(dot(p, d2) * k * 1.31 + phase.y * 1.17 + 2.0) * d2;
  s += 0.035 * cos(dot(p, d3) * k * 1.73 - phase.y * 0.9 + 4.0) * d3;
  return s;
}
void main() {
  vec3 toEye = cameraPosition.xyz - vWorld;
  float distanceToEye = length(toEye);
  toEye /= max(distanceToEye, 1e-4);
  // Ripples calm down with distance so the far sea does not shimmer.
  float calm = 1.0 - smoothstep(fogRange.x * 0.3, fogRange.x, distanceToEye);
  vec2 slope = vSwellSlope + Ripples(vWorld.xz) * calm;
  vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
  vec3 base = ShadeSurface(color.rgb, n, toEye, 0.0);
  float facing = max(dot(n, toEye), 0.0);
  float grazing = (1.0 - facing) * (1.0 - facing);
  float fresnel = grazing * grazing;
  vec3 sky = mix(skyAmbient.rgb, vec3(1.0), 0.35);
  vec3 water = mix(base, sky, fresnel * 0.55);
  float sparkle = pow(max(dot(n, normalize(towardsSun.xyz + toEye)), 0.0), 180.0);
  water += sunColor.rgb * sparkle * 0.9;
  fragColor = vec4(ApplyFog(water, distanceToEye), 1.0);
}
)";

// Leaves framebuffer 0 bound. If the context refuses the query, bits stays 0; draining the error
// queue keeps that refusal from being blamed on a later call.
bool DefaultFramebufferHasStencil() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &bits);
  while (glGetError() != GL_NO_ERROR) {
  }
  return bits > 0;
}

// Whole cycles are dropped while still in double, so the float keeps its precision after hours of
// running: 10.25 cycles become 0.25, about 1.571 radians. A negative speed works too, as floor
// turns -0.25 into 0.75.
float Phase(double time, double cyclesPerSecond) {
  const double cycles = time * cyclesPerSecond;
  return static_cast<float>(2.0 * 3.14159265358979323846 * (cycles - std::floor(cycles)));
}
}  // namespace

// Both surface stages include the swell source, because the fragment shader reads the ripple
// length and phase from the uniforms declared there.
WaterPass::WaterPass(MeshCache& meshes)
    : meshes_(meshes),
      outline_("water outline", std::string(FrameUniforms::kGlsl) + kOutlineVertex, kOutlineFragment),
      surface_("water", std::string(FrameUniforms::kGlsl) + kSwellGlsl + kSurfaceVertex,
               std::string(FrameUniforms::kGlsl) + kLightingGlsl + kSwellGlsl + kSurfaceFragment) {
  outlineModel_ = outline_.Uniform("model");
  model_ = surface_.Uniform("model");
  localMin_ = surface_.Uniform("localMin");
  localMax_ = surface_.Uniform("localMax");
  color_ = surface_.Uniform("color");
  wave_ = surface_.Uniform("wave");
  phase_ = surface_.Uniform("phase");
  hasStencil_ = DefaultFramebufferHasStencil();
  if (!hasStencil_) Log::Warn("Renderer: no stencil buffer; water fills its mesh's bounding square");

  std::vector<float> vertices;
  for (int z = 0; z <= kGridCells; ++z)
    for (int x = 0; x <= kGridCells; ++x)
      vertices.insert(vertices.end(),
                      {static_cast<float>(x) / kGridCells, static_cast<float>(z) / kGridCells});
  std::vector<uint16_t> indices;
  // Vertices run row by row along x: at(1, 1) is 1 * 65 + 1 = 66.
  auto at = [](int x, int z) { return static_cast<uint16_t>(z * (kGridCells + 1) + x); };
  for (int z = 0; z < kGridCells; ++z)
    for (int x = 0; x < kGridCells; ++x)
      indices.insert(indices.end(),
                     {at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x, z + 1)});
  gridIndexCount_ = static_cast<GLsizei>(indices.size());
  glBindVertexArray(gridArray_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, gridVertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // The vertex array records this binding, so Draw only has to bind the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gridIndices_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void WaterPass::Draw(const std::vector<Surface>& surfaces, const FrameView& view, RenderStats& stats) {
  if (surfaces.empty() || !outline_.Valid() || !surface_.Valid()) return;
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  int stencilValue = 0;
  for (const Surface& s : surfaces) {
    if (!s.renderer->mesh || s.renderer->mesh->positions.empty()) continue;
    const GpuMesh& mesh = meshes_.Get(s.renderer->mesh);
    const Mat4 model = WorldMatrix(s.renderer->GetNode());
    // The swell may lift the surface a little above the mesh: widen the test by its height.
    const float swell = std::fabs(s.water->waveHeight);
    // Tested before a stencil value is taken, so surfaces out of view use none up.
    if (!view.frustum.SphereVisible(model.TransformPoint(mesh.SphereCenter()),
                                    mesh.SphereRadius() * model.MaxAxisScale() + swell))
      continue;

    if (hasStencil_) {
      // Each surface marks its own outline with a value of its own: no clearing between them.
      if (++stencilValue > 255) {
        // Values are kept to 8 bits and 0 means unmarked, so the 256th visible surface wipes the
        // buffer and starts again at 1. Earlier surfaces are already drawn and no longer need
        // their marks; the full write mask they set lets the clear reach all eight bits.
        glClear(GL_STENCIL_BUFFER_BIT);
        stencilValue = 1;
      }
      outline_.Use();
      glUniformMatrix4fv(outlineModel_, 1, GL_FALSE, model.m.data());
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
      glStencilFunc(GL_ALWAYS, stencilValue, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDepthMask(GL_FALSE);
      // With the depth test off, each covered pixel takes the value even behind other things; the
      // grid's own depth test settles that later.
      glDisable(GL_DEPTH_TEST);
      mesh.Bind();
      for (const GpuMesh::Range& range : mesh.Submeshes()) {
        if (range.count == 0) continue;
        glDrawElements(GL_TRIANGLES, range.count, mesh.IndexType(),
                       reinterpret_cast<const void*>(range.byteOffset));
        stats.AddDraw(static_cast<size_t>(range.count / 3));
      }
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      // From here the stencil is only read: grid pixels outside the mesh hold another value and
      // are rejected.
      glStencilFunc(GL_EQUAL, stencilValue, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    const WaterSurface& w = *s.water;
    const Color tint = s.renderer->materials.empty() ? Material{}.color : s.renderer->materials[0].color;
    surface_.Use();
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.m.data());
    const Vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    glUniform3f(localMin_, lo.x, lo.y, lo.z);
    glUniform3f(localMax_, hi.x, hi.y, hi.z);
    glUniform4f(color_, tint.r, tint.g, tint.b, tint.a);
    // A rippleSize of 4 becomes a ripple length of 0.5 world units.
    glUniform4f(wave_, w.waveSize, w.rippleSize * kRippleTilesPerUnit, w.waveHeight, 0);
    glUniform2f(phase_, Phase(view.realTime, w.waveSpeed),
                Phase(view.realTime, w.waveSpeed * kRippleSpeedOfSwell));
    // The outline step turned both of these off; the grid needs them to sort against the scene.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(gridArray_.Name());
    glDrawElements(GL_TRIANGLES, gridIndexCount_, GL_UNSIGNED_SHORT, nullptr);
    stats.AddDraw(static_cast<size_t>(gridIndexCount_ / 3));
  }
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
}

}  // namespace sf
