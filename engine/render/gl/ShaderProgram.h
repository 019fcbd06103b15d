// ShaderProgram: a linked vertex + fragment program. The sources are GLSL
// bodies without a #version line; the program puts the line in front, so the
// same bodies can later build for OpenGL ES 3.0. A program that fails to
// compile or link logs the driver's reason once and reports !Valid(); the
// pass that owns it then draws nothing instead of crashing. Programs that use
// the per-frame uniform block ("Frame", see FrameUniforms) get it bound here.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/gl/GlApi.h"

namespace sf {

class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string_view vertexBody, std::string_view fragmentBody);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool Valid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }
  /// The location of a uniform; -1 (which GL ignores) when the program has none by that name.
  GLint Uniform(const char* name) const;
  /// Points a sampler uniform at a texture unit (the program must be in use).
  void SetSampler(const char* name, int unit) const;

 private:
  GLuint Compile(GLenum stage, std::string_view body) const;

  std::string name_;
  GLuint program_ = 0;
};

}  // namespace sf
