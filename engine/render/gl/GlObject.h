// GlObject: owns one GL object name (a buffer, a vertex array, a texture)
// and deletes it when it goes away, so a pass that is destroyed or replaced
// never leaks GPU memory. Move-only. Must be destroyed while the GL context
// that made it is current, like everything of the renderer.
#pragma once

#include <utility>

#include "engine/render/gl/GlApi.h"

namespace sf {

template <void (*Create)(GLuint&), void (*Delete)(GLuint)>
class GlObject {
 public:
  GlObject() { Create(name_); }
  ~GlObject() { Reset(); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Name() const { return name_; }

 private:
  void Reset() {
    if (name_ != 0) Delete(name_);
    name_ = 0;
  }
  GLuint name_ = 0;
};

namespace gl_object_detail {
inline void CreateBuffer(GLuint& n) { glGenBuffers(1, &n); }
inline void DeleteBuffer(GLuint n) { glDeleteBuffers(1, &n); }
inline void CreateVertexArray(GLuint& n) { glGenVertexArrays(1, &n); }
inline void DeleteVertexArray(GLuint n) { glDeleteVertexArrays(1, &n); }
inline void CreateTexture(GLuint& n) { glGenTextures(1, &n); }
inline void DeleteTexture(GLuint n) { glDeleteTextures(1, &n); }
}  // namespace gl_object_detail

using GlBuffer = GlObject<gl_object_detail::CreateBuffer, gl_object_detail::DeleteBuffer>;
using GlVertexArray = GlObject<gl_object_detail::CreateVertexArray, gl_object_detail::DeleteVertexArray>;
using GlTexture = GlObject<gl_object_detail::CreateTexture, gl_object_detail::DeleteTexture>;

}  // namespace sf
