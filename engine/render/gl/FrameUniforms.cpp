#include "engine/render/gl/FrameUniforms.h"

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/VertexColor.h"

namespace sf {

namespace {
// std140: a mat4 then vec4s, so no padding rules beyond 16-byte vectors.
struct Block {
  float viewProjection[16];
  float cameraPosition[4];
  float cameraRight[4];
  float cameraUp[4];
  float towardsSun[4];
  float sunColor[4];
  float skyAmbient[4];
  float groundAmbient[4];
  float fogColor[4];
  float fogRange[4];  // x: start, y: end (world units from the eye)
};

void Put(float (&out)[4], Vec3 v, float w = 0) { out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = w; }

// Fog only touches the far water and what floats there: the arena stays crisp.
constexpr float kFogStartOfFar = 0.25f;
constexpr float kFogEndOfFar = 0.9f;
}  // namespace

const char* const FrameUniforms::kGlsl = R"(
layout(std140) uniform Frame {
  mat4 viewProjection;
  vec4 cameraPosition;
  vec4 cameraRight;
  vec4 cameraUp;
  vec4 towardsSun;
  vec4 sunColor;
  vec4 skyAmbient;
  vec4 groundAmbient;
  vec4 fogColor;
  vec4 fogRange;
};
)";

FrameUniforms::FrameUniforms() {
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_.Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(Block), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

void FrameUniforms::Upload(const FrameView& view) {
  Block b{};
  for (size_t i = 0; i < 16; ++i) b.viewProjection[i] = view.viewProjection.m[i];
  Put(b.cameraPosition, view.cameraPosition);
  Put(b.cameraRight, view.cameraRight);
  Put(b.cameraUp, view.cameraUp);
  Put(b.towardsSun, view.light.towardsSun);
  PutFloats(b.sunColor, view.light.sun);
  PutFloats(b.skyAmbient, view.light.skyAmbient);
  PutFloats(b.groundAmbient, view.light.groundAmbient);
  PutFloats(b.fogColor, view.clearColor);
  Put(b.fogRange, Vec3{view.farClip * kFogStartOfFar, view.farClip * kFogEndOfFar, 0});
  glBindBuffer(GL_UNIFORM_BUFFER, buffer_.Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(Block), &b, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  glBindBufferBase(GL_UNIFORM_BUFFER, kBindingPoint, buffer_.Name());
}

}  // namespace sf
