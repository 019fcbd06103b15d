// TrailHistory: the points one TrailRenderer has left behind, each with the
// game time it was laid down. A new point comes once the node has moved
// minVertexDistance from the last one; points older than the trail's time
// drop off the tail (and the oldest go first past 1,024 points). While
// emitting, the ribbon runs on from the last point to wherever the node is now.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace sf {

class TrailHistory {
 public:
  struct Point {
    Vec3 position;
    double time = 0;
  };

  /// Notes where the node is at game time `now`.
  void Record(Vec3 position, double now, bool emitting, float lifetime, float minVertexDistance);
  /// The ribbon's points from the tail (oldest) to the head (the node while emitting).
  const std::vector<Point>& Ribbon() const { return ribbon_; }

 private:
  std::deque<Point> points_;
  std::vector<Point> ribbon_;
};

}  // namespace sf
