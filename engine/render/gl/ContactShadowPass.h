// ContactShadowPass: the soft round shadows under spinners, all in one
// instanced draw. Each lies flat at its groundHeight under its node, as dark
// as the scene's shadowStrength when the node is down on the ground, smaller
// and fainter as it rises to fadeHeight, and gone soon after the node drops
// below the ground (off the platform).
#pragma once

#include <vector>

#include "engine/render/gl/BillboardQuad.h"
#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/ShaderProgram.h"

namespace sf {

class ContactShadow;
struct FrameView;
struct RenderStats;

class ContactShadowPass {
 public:
  ContactShadowPass();

  void Draw(const std::vector<ContactShadow*>& shadows, const FrameView& view, RenderStats& stats);

 private:
  struct Instance {
    float centerRadius[4];  // xyz: centre on the ground, w: radius
    float alpha;
  };

  ShaderProgram program_;
  BillboardQuad quad_;
  GlVertexArray vertexArray_;
  DynamicBuffer instances_;
  std::vector<Instance> records_;
};

}  // namespace sf
