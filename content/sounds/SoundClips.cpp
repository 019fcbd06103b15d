#include "content/sounds/SoundClips.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace sf {

namespace {
constexpr int kRate = 44100;

ClipPtr Make(const char* name, float seconds, float (*sample)(float t, Random& noise)) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  Random noise(7);
  size_t n = static_cast<size_t>(seconds * kRate);
  clip->samples.resize(n);
  for (size_t i = 0; i < n; ++i) clip->samples[i] = sample(static_cast<float>(i) / kRate, noise);
  return clip;
}

float Tone(float t, float hz) { return std::sin(2.0f * kPi * hz * t); }

/// A bright arpeggio of `notes` (Hz), each 0.11 s, with a soft tail.
ClipPtr Jingle(const char* name, std::vector<float> notes) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  float step = 0.11f;
  float seconds = step * static_cast<float>(notes.size()) + 0.35f;
  size_t n = static_cast<size_t>(seconds * kRate);
  clip->samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    size_t k = std::min(notes.size() - 1, static_cast<size_t>(t / step));
    float local = t - step * static_cast<float>(k);
    float env = std::exp(-local * (k + 1 == notes.size() ? 4.0f : 14.0f));
    clip->samples[i] = 0.35f * env * (Tone(t, notes[k]) + 0.3f * Tone(t, notes[k] * 2));
  }
  return clip;
}
}  // namespace

ClipPtr ImpactClip() {
  static ClipPtr clip = Make("impact", 0.18f, [](float t, Random& noise) {
    float env = std::exp(-t * 30.0f);
    return env * (0.5f * (noise.Value() * 2 - 1) + 0.5f * Tone(t, 140 - 200 * t));
  });
  return clip;
}

ClipPtr WaterDropClip() {
  static ClipPtr clip = Make("waterDrop", 0.45f, [](float t, Random& noise) {
    float env = std::exp(-t * 9.0f);
    float plop = Tone(t, 900 * std::exp(-t * 7.0f) + 180);
    return env * (0.6f * plop + 0.15f * (noise.Value() * 2 - 1) * std::exp(-t * 20.0f));
  });
  return clip;
}

std::vector<ClipPtr> LevelWinClips() {
  static std::vector<ClipPtr> clips = {Jingle("levelWin1", {523.3f, 659.3f, 784.0f, 1046.5f}),
                                       Jingle("levelWin2", {587.3f, 740.0f, 880.0f, 1174.7f}),
                                       Jingle("levelWin3", {659.3f, 830.6f, 987.8f, 1318.5f})};
  return clips;
}

ClipPtr ClickClip() {
  static ClipPtr clip = Make("click", 0.05f, [](float t, Random&) { return 0.5f * std::exp(-t * 120.0f) * Tone(t, 1800); });
  return clip;
}

}  // namespace sf
