/*
 * Turns a frame timing into one duration per call, using limits applied once at construction and a
 * private random stream that advances only when there is jitter.
 */
#include "engine/app/FramePacing.h"

#include <algorithm>

#include <fmt/format.h>

namespace sf {

namespace {
/// Keeps the pacer's draws apart from the game's own generator seeded with the same number.
constexpr uint64_t kPacerStream = 0x9E3779B97F4A7C15ull;
}  // namespace

std::string FrameTiming::Describe() const {
  return Steady() ? fmt::format("{:g} fps", rate) : fmt::format("{:g} fps, jitter {:g}", rate, jitter);
}

FramePacer::FramePacer(FrameTiming timing, uint64_t seed) : timing_(timing), random_(seed ^ kPacerStream) {
  // Clamping keeps the division in Next finite: a rate of 0 becomes 5, or 0.2 s a frame.
  timing_.rate = std::clamp(timing_.rate, FrameTiming::kSlowestRate, FrameTiming::kFastestRate);
  timing_.jitter = std::clamp(timing_.jitter, 0.0, FrameTiming::kMostJitter);
}

double FramePacer::Next() {
  const double steady = 1.0 / timing_.rate;
  if (timing_.Steady()) return steady;
  // With jitter 0.5 the threshold is 0.005, about one frame in 200.
  if (random_.Value() < timing_.jitter * FrameTiming::kLongFramesPerJitter)
    return random_.Range(static_cast<float>(FrameTiming::kLongFrameShortest),
                         static_cast<float>(FrameTiming::kLongFrameLongest));
  float spread = static_cast<float>(timing_.jitter);
  return steady * static_cast<double>(random_.Range(1.0f - spread, 1.0f + spread));
}

}  // namespace sf
