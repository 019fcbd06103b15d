// RenderStats: what the last frame cost the GPU in calls and triangles, for
// benchmarks and for tests that check batching (a repeated mesh is one draw).
#pragma once

#include <cstddef>

namespace sf {

struct RenderStats {
  size_t drawCalls = 0;
  size_t triangles = 0;
  size_t meshInstances = 0;  ///< mesh renderers drawn (after culling)
  size_t particles = 0;
  size_t trailSegments = 0;
  size_t labelQuads = 0;

  void Reset() { *this = RenderStats{}; }
  /// Counts one draw call of `triangleCount` triangles.
  void AddDraw(size_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
  }
};

}  // namespace sf
