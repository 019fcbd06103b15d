// Game time and real time. Game time advances by the frame time multiplied by
// the time scale, so at time scale 0 it stands still (and with it physics
// steps, game-time waits and scaled tweens); real time always advances.
// Physics runs in fixed steps of game time (0.02 s by default).
#pragma once

#include <cstdint>

namespace sf {

class Clock {
 public:
  /// Starts a new frame that lasted `realSeconds` of real time.
  void BeginFrame(double realSeconds);

  double Time() const { return time_; }                  ///< game time since start
  double UnscaledTime() const { return unscaledTime_; }  ///< real time since start
  float DeltaTime() const { return deltaTime_; }         ///< game time of this frame
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  /// Negative values count as 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
  /// Takes the next fixed step out of this frame's game time, if one is due.
  bool ConsumeFixedStep();
  /// The game time physics has reached: during a fixed step, the time at which that step ends
  /// (it lags Time() by the part of a step not yet taken).
  double FixedTime() const { return time_ - fixedAccumulator_; }
  /// Longest game time a single frame may advance (a stalled frame does not explode physics).
  void SetMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  double time_ = 0, unscaledTime_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace sf
