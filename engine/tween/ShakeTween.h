// A shake of a position around where it was when the shake began: the value
// hops between random points (vibrato hops per second), each hop heading
// roughly opposite to the last one (randomness: how many degrees it may turn
// away from straight back), each point within `strength` of the start on
// every axis, the points shrinking to nothing over the duration when fading
// out. The last hop lands exactly on the start. The points are drawn from
// the given Random when the shake is made, so a seeded run repeats.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace sf {

class ShakeTween final : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  ShakeTween(const TweenManager* owner, Getter getter, Setter setter, float duration, Vec3 strength,
             Random& random, int vibrato, float randomness, bool fadeOut, Ease ease, bool ignoreTimeScale);

 protected:
  void Begin() override;
  void Seek(const TweenSpan& span) override;
  const char* KindName() const override { return "shake"; }

 private:
  /// Offsets from the start, one per hop end; the last one is zero.
  static std::vector<Vec3> MakePoints(float duration, Vec3 strength, Random& random, int vibrato,
                                      float randomness, bool fadeOut);

  Getter getter_;
  Setter setter_;
  std::vector<Vec3> points_;
  Vec3 start_;
};

}  // namespace sf
