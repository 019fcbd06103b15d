/*
 * Compiles two shader bodies behind a common version header, links them and ties the frame uniform
 * block to its binding point. A failure at any stage is logged and leaves program_ unset, so
 * Uniform then answers -1 instead of querying GL.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/FrameUniforms.h"

namespace sf {

namespace {
// GLSL 3.30 core on the desktop; WebGL2 speaks GLSL ES 3.00, which needs default precisions.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr std::string_view kHeader = "#version 330 core\n";
#endif

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating null, so 1 means an empty log.
  if (length <= 1) return "(no log)";
  std::vector<char> text(static_cast<size_t>(length));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}
}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexBody, std::string_view fragmentBody)
    : name_(std::move(name)) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  // Both stages are compiled before this test, so one run reports the errors of both.
  // glDeleteShader ignores 0.
  if (vertex == 0 || fragment == 0) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Log::Errorf("Renderer: shader '{}' does not link: {}", name_, InfoLog(program, true));
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  const GLuint block = glGetUniformBlockIndex(program_, FrameUniforms::kBlockName);
  // The binding is stored in the program, so setting it once is enough. A program without the
  // block is left as it is.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program_, block, FrameUniforms::kBindingPoint);
}

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum stage, std::string_view body) const {
  const GLuint shader = glCreateShader(stage);
  // The header goes first because #version must precede all other code. Explicit lengths are
  // passed since a string_view need not end in a null.
  const char* parts[2] = {kHeader.data(), body.data()};
  const GLint lengths[2] = {static_cast<GLint>(kHeader.size()), static_cast<GLint>(body.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    Log::Errorf("Renderer: {} shader of '{}' does not compile: {}",
                stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name_, InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLint ShaderProgram::Uniform(const char* name) const {
  // GL also gives -1 for a name the linked program does not use, and glUniform calls ignore that
  // location.
  return program_ ? glGetUniformLocation(program_, name) : -1;
}

// Writes to the program in use, so call Use first.
void ShaderProgram::SetSampler(const char* name, int unit) const { glUniform1i(Uniform(name), unit); }

}  // namespace sf
