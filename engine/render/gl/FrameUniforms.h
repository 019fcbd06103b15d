// FrameUniforms: the uniform block every shader of a frame shares (camera,
// light, fog), uploaded once per frame instead of once per program.
// kGlsl is the block's declaration for shader sources; its layout (std140)
// matches the buffer filled here field by field.
#pragma once

#include "engine/render/gl/GlObject.h"

namespace sf {

struct FrameView;

class FrameUniforms {
 public:
  static constexpr const char* kBlockName = "Frame";
  static constexpr GLuint kBindingPoint = 0;
  /// The block as shaders declare it.
  static const char* const kGlsl;

  FrameUniforms();
  /// Fills the block for this frame and binds it for every program.
  void Upload(const FrameView& view);

 private:
  GlBuffer buffer_;
};

}  // namespace sf
