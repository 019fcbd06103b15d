/*
 * Shakes a Vec3 along a path of offsets drawn once, at construction. Begin stores the start value,
 * and Seek finds the current hop between two offsets, eases within it and writes start plus
 * offset. Since Seek draws nothing at random, the same fraction gives the same offset.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {

Vec3 RandomDirection(Random& random) {
  // A uniform height plus a uniform angle spreads directions evenly over the sphere, without
  // crowding at the poles.
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Some unit vector at right angles to the unit vector d.
Vec3 AnyPerpendicular(Vec3 d) {
  // A helper nearly parallel to d would give a cross product close to zero, which cannot be
  // normalized reliably.
  const Vec3 helper = std::fabs(d.x) < 0.9f ? Vec3::Right() : Vec3::Up();
  return Cross(d, helper).Normalized();
}

// Straight back from `last`, turned by up to `maxTurn` degrees in a random direction.
Vec3 NextDirection(Vec3 last, float maxTurn, Random& random) {
  const Vec3 back = -last;
  if (maxTurn <= 0.0f) return back;
  const float spin = random.Range(0.0f, 360.0f);
  // Spinning a perpendicular around `back` picks the side to turn towards; the turn itself then
  // tilts `back` by at most maxTurn.
  const Vec3 axis = Quat::AngleAxis(spin, back) * AnyPerpendicular(back);
  const float turn = random.Range(0.0f, maxTurn);
  return (Quat::AngleAxis(turn, axis) * back).Normalized();
}

}  // namespace

ShakeTween::ShakeTween(const TweenManager* owner, Getter getter, Setter setter, float duration, Vec3 strength,
                       Random& random, int vibrato, float randomness, bool fadeOut, Ease ease,
                       bool ignoreTimeScale)
    : Tween(owner, duration, ease, ignoreTimeScale),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(
          MakePoints(static_cast<float>(Duration(false)), strength, random, vibrato, randomness, fadeOut)) {}

std::vector<Vec3> ShakeTween::MakePoints(float duration, Vec3 strength, Random& random, int vibrato,
                                         float randomness, bool fadeOut) {
  // Capped so a silly vibrato cannot eat the memory.
  const float wanted = std::clamp(duration * static_cast<float>(vibrato), 1.0f, 100000.0f);
  // At least 1 because of the clamp, so even zero vibrato yields two points and Seek never meets
  // an empty list. A duration of 0.5 with vibrato 10 gives 5 shakes and 6 hops, with fading
  // amplitudes 5/6, 4/6 down to 1/6.
  const int shakes = static_cast<int>(std::lround(wanted));
  const int hops = shakes + 1;  // the last hop returns to the start
  const float maxTurn = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f;
  std::vector<Vec3> points;
  points.reserve(hops);
  Vec3 direction = RandomDirection(random);
  for (int i = 1; i <= shakes; ++i) {
    if (i > 1) direction = NextDirection(direction, maxTurn, random);
    const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(hops) : 1.0f;
    points.push_back(Scale(direction, strength) * amplitude);
  }
  points.push_back(Vec3::Zero());
  return points;
}

void ShakeTween::Begin() { start_ = getter_(); }

void ShakeTween::Seek(const TweenSpan& span) {
  // Both ends write the stored start itself, free of rounding.
  if (span.fraction <= 0.0f || span.fraction >= 1.0f) return setter_(start_);
  const float hops = static_cast<float>(points_.size());
  const float along = span.fraction * hops;
  // With 6 points and fraction 0.55, along is 3.3: hop 3 runs from points_[2] to points_[3], eased
  // at 0.3. The min guards against rounding up to the size.
  const size_t hop = std::min(points_.size() - 1, static_cast<size_t>(along));
  const Vec3 from = hop == 0 ? Vec3::Zero() : points_[hop - 1];
  const float t = EaseValue(ease(), along - static_cast<float>(hop));
  setter_(start_ + Lerp(from, points_[hop], t));
}

}  // namespace sf
