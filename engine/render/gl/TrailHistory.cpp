#include "engine/render/gl/TrailHistory.h"

#include <algorithm>

namespace sf {

namespace {
// A long-lived trail on a node that never stops moving keeps its newest points only.
constexpr size_t kMaxPoints = 1024;
}  // namespace

void TrailHistory::Record(Vec3 position, double now, bool emitting, float lifetime, float minVertexDistance) {
  lifetime = std::max(lifetime, 0.0f);
  while (!points_.empty() && now - points_.front().time >= lifetime) points_.pop_front();
  if (emitting) {
    const float spacing = std::max(minVertexDistance, 0.001f);
    if (points_.empty() || (position - points_.back().position).SqrLength() >= spacing * spacing)
      points_.push_back(Point{position, now});
    if (points_.size() > kMaxPoints) points_.pop_front();
  }
  ribbon_.assign(points_.begin(), points_.end());
  if (emitting && !ribbon_.empty() && ribbon_.back().time != now) ribbon_.push_back(Point{position, now});
}

}  // namespace sf
