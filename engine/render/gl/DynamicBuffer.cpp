#include "engine/render/gl/DynamicBuffer.h"

namespace sf {

void DynamicBuffer::Upload(const void* data, size_t bytes) {
  Bind();
  if (bytes > capacity_) {
    size_t grown = capacity_ > 0 ? capacity_ : 1024;
    while (grown < bytes) grown *= 2;
    capacity_ = grown;
  }
  // Orphaning: new storage of the same size, then the data, never waiting on the GPU.
  glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace sf
