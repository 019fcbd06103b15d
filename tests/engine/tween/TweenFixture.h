// Shared set-up for the tween tests: a manager, a float to animate and a
// recorder of what the callbacks did, in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace sf::test {

class TweenFixture : public ::testing::Test {
 protected:
  TweenManager tweens;
  float value = 0.0f;
  int writes = 0;  // setter calls on `value`
  std::vector<std::string> events;

  /// A tween of `value` with linear easing, so positions are easy to predict.
  TweenRef FloatTo(float end, float duration) {
    return tweens
        .To([this] { return value; },
            [this](const float& v) {
              value = v;
              ++writes;
            },
            end, duration)
        .SetEase(Ease::Linear);
  }

  /// Runs `count` frames of dt seconds on both clocks.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) tweens.Update(dt, dt);
  }

  std::function<void()> Record(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

}  // namespace sf::test
