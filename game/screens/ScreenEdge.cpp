#include "game/screens/ScreenEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sf {

namespace {
/// How far along `component` the ray may go before it leaves [low, high] (both around 0).
float Reach(float component, float low, float high) {
  if (component > 0) return high / component;
  if (component < 0) return low / component;
  return std::numeric_limits<float>::infinity();
}
}  // namespace

EdgeSpot EdgeSpotTowards(Vec2 canvasSize, const EdgeInsets& insets, Vec2 direction) {
  if (direction.Length() < 1e-6f) direction = {0, 1};
  // The inset border around the centre: [left, right] x [bottom, top].
  Vec2 half = canvasSize * 0.5f;
  float left = std::min(0.0f, insets.left - half.x), right = std::max(0.0f, half.x - insets.right);
  float bottom = std::min(0.0f, insets.bottom - half.y), top = std::max(0.0f, half.y - insets.top);
  float t = std::min(Reach(direction.x, left, right), Reach(direction.y, bottom, top));
  EdgeSpot spot;
  spot.position = direction * t;
  spot.degrees = std::atan2(direction.y, direction.x) * kRadToDeg;
  return spot;
}

}  // namespace sf
