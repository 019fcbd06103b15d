#include "engine/core/Clock.h"

#include <algorithm>

namespace sf {

void Clock::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  unscaledTime_ += realSeconds;
  double scaled = std::min(realSeconds, static_cast<double>(maximumDeltaTime_)) * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  fixedAccumulator_ += scaled;
  ++frameCount_;
}

bool Clock::ConsumeFixedStep() {
  // A small tolerance keeps 0.02 s steps from slipping a frame through rounding.
  if (fixedAccumulator_ + 1e-7 < fixedDeltaTime_) return false;
  fixedAccumulator_ -= fixedDeltaTime_;
  return true;
}

}  // namespace sf
