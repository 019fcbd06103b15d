/*
 * Computes each polygon directly from its measurements, mostly by placing points with Polar. The
 * outlines are open lists: the last point joins back to the first without being repeated. Step
 * counts must be at least 1, because they divide the parameter that runs along the shape.
 */
#include "content/meshes/Outlines.h"

#include <cmath>

namespace sf::primitives {

Vec2 Polar(float radius, float degrees) {
  float a = degrees * kDegToRad;
  return {radius * std::cos(a), radius * std::sin(a)};
}

Outline Stadium(float length, float width, int stepsPerEnd) {
  Outline out;
  // The arcs' centres sit half a width in from the ends: length 4 and width 2 give r = 1 and
  // centres at x = 1 and -1. Length must exceed width, or the two arcs meet or cross.
  const float r = width * 0.5f, half = length * 0.5f - r;
  for (int i = 0; i <= stepsPerEnd; ++i) {
    float a = -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(stepsPerEnd);
    out.push_back(Vec2{half, 0} + Polar(r, a));
  }
  for (int i = 0; i <= stepsPerEnd; ++i) {
    float a = 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(stepsPerEnd);
    out.push_back(Vec2{-half, 0} + Polar(r, a));
  }
  return out;
}

Outline Sickle(float inner, float outer, float sweepDegrees, float rootWidth, float tipWidth, int steps) {
  // The power makes the blade leave the root nearly straight and bend more towards the tip:
  // halfway out it has turned only about 38% of the sweep.
  auto centre = [&](float t) { return Polar(inner + (outer - inner) * t, sweepDegrees * std::pow(t, 1.4f)); };
  Outline left, right;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // The direction comes from two nearby points on the centre line. Clamping keeps t out of the
    // negatives, where the fractional power has no real value, and leaves a one-sided difference
    // at each end.
    float t0 = std::max(0.0f, t - 0.01f), t1 = std::min(1.0f, t + 0.01f);
    Vec2 tangent = centre(t1) - centre(t0);
    Vec2 side = Vec2{-tangent.y, tangent.x} / std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
    float w = (rootWidth + (tipWidth - rootWidth) * t) * 0.5f;
    left.push_back(centre(t) + side * w);
    right.push_back(centre(t) - side * w);
  }
  Outline out = left;
  // A round end on the blade's tip.
  Vec2 tip = centre(1), back = centre(0.97f);
  Vec2 along = tip - back;
  along = along / std::sqrt(along.x * along.x + along.y * along.y);
  out.push_back(tip + along * (tipWidth * 0.5f));
  for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back(*it);
  return out;
}

Outline Petal(float start, float length, float width, int steps) {
  Outline upper, lower;
  // The ends are left out because the width there is zero and both sides would repeat the same
  // point; they are added once each below. The inner power moves the widest place from t = 0.5 to
  // about 0.63.
  for (int i = 1; i < steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    float half = width * 0.5f * std::pow(std::sin(kPi * std::pow(t, 1.5f)), 0.7f);
    upper.push_back({start + length * t, half});
    lower.push_back({start + length * t, -half});
  }
  Outline out{{start, 0}};
  out.insert(out.end(), lower.begin(), lower.end());
  out.push_back({start + length, 0});
  out.insert(out.end(), upper.rbegin(), upper.rend());
  return out;
}

Outline Star(int points, float outer, float inner, float startDegrees) {
  Outline out;
  // Tips take the even steps and notches the odd ones; five points give ten corners, 36 degrees
  // apart.
  for (int i = 0; i < points * 2; ++i)
    out.push_back(Polar(i % 2 == 0 ? outer : inner,
                        startDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
  return out;
}

Outline Sector(float inner, float outer, float spanDegrees, int steps) {
  Outline out;
  for (int i = 0; i <= steps; ++i)
    out.push_back(
        Polar(outer, -spanDegrees * 0.5f + spanDegrees * static_cast<float>(i) / static_cast<float>(steps)));
  for (int i = steps; i >= 0; --i)
    out.push_back(
        Polar(inner, -spanDegrees * 0.5f + spanDegrees * static_cast<float>(i) / static_cast<float>(steps)));
  return out;
}

Outline SawTooth(float inner, float outer, float spanDegrees) {
  const float h = spanDegrees * 0.5f;
  // With a span of 20 degrees the front slopes from -10 at the root to 5.5 at the tip, while the
  // back stands radially at 10.
  return {Polar(inner, -h), Polar(outer, h * 0.55f), Polar(outer * 0.985f, h), Polar(inner, h)};
}

}  // namespace sf::primitives
