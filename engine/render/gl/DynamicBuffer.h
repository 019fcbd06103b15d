// DynamicBuffer: a GL buffer whose contents are written anew every frame
// (instance data, particles, trail ribbons, text quads). Each upload hands
// the driver fresh storage, so the GPU can still read last frame's data while
// this frame's goes in; the storage only grows, in powers of two.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/GlObject.h"

namespace sf {

class DynamicBuffer {
 public:
  /// `target`: GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER (the latter needs its vertex array bound).
  explicit DynamicBuffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  /// Binds the buffer and replaces its contents with `bytes` bytes of `data`.
  void Upload(const void* data, size_t bytes);
  template <class T>
  void Upload(const std::vector<T>& items) {
    Upload(items.data(), items.size() * sizeof(T));
  }
  void Bind() const { glBindBuffer(target_, buffer_.Name()); }
  GLuint Name() const { return buffer_.Name(); }

 private:
  GLenum target_;
  GlBuffer buffer_;
  size_t capacity_ = 0;
};

}  // namespace sf
