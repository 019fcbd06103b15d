#include "content/sounds/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Sections: the building blocks (buffer, envelope, voices, filter, echo, finish),
// then one function per clip.

namespace sf {

namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 2.0f * kPi;

// --- building blocks --------------------------------------------------------------

/// Samples of silence, `seconds` long, that the voices below are mixed into.
std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

size_t SampleAt(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }

/// A hit's loudness `t` seconds after it starts: a smooth rise over `attack`,
/// then an exponential fall at `decay` per second.
float Envelope(float t, float attack, float decay) {
  if (t < 0) return 0;
  float rise = t < attack ? std::sin(0.5f * kPi * t / attack) : 1.0f;
  return rise * rise * std::exp(-decay * t);
}

/// What a voice adds: where it starts, how long it may ring, how loud and how it fades.
struct Strike {
  float start = 0;
  float length = 0;
  float gain = 1;
  float attack = 0.001f;
  float decay = 10;
};

/// Loops over the samples a strike covers, handing `add` the time since its start.
template <class Add>
void ForEachSample(std::vector<float>& out, const Strike& s, Add add) {
  size_t begin = SampleAt(s.start);
  size_t end = std::min(out.size(), SampleAt(s.start + s.length));
  for (size_t i = begin; i < end; ++i) {
    float t = static_cast<float>(i - begin) / kRate;
    out[i] += s.gain * Envelope(t, s.attack, s.decay) * add(t);
  }
}

/// A sine gliding from `fromHz` to `toHz` along an exponential curve of time
/// constant `glide` seconds (the phase is integrated, so the glide is smooth).
void AddGlide(std::vector<float>& out, const Strike& s, float fromHz, float toHz, float glide) {
  float phase = 0;
  ForEachSample(out, s, [&](float t) {
    float hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
    float value = std::sin(phase);
    phase = std::fmod(phase + kTwoPi * hz / kRate, kTwoPi);
    return value;
  });
}

/// A plain ringing partial at `hz`.
void AddPartial(std::vector<float>& out, const Strike& s, float hz) { AddGlide(out, s, hz, hz, 1.0f); }

/// A band-pass filter (state-variable, stable at any setting) whose centre may
/// move from `fromHz` to `toHz` over the strike.
class BandPass {
 public:
  BandPass(float fromHz, float toHz, float q) : fromHz_(fromHz), toHz_(toHz), k_(1.0f / q) {}

  /// Filters one sample `progress` (0..1) of the way through the sweep.
  float Step(float in, float progress) {
    float hz = fromHz_ * std::pow(toHz_ / fromHz_, std::clamp(progress, 0.0f, 1.0f));
    float g = std::tan(kPi * hz / kRate);
    float a1 = 1.0f / (1.0f + g * (g + k_));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = in - ic2_;
    float v1 = a1 * ic1_ + a2 * v3;
    float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return k_ * v1;  // unity gain at the centre
  }

 private:
  float fromHz_, toHz_, k_;
  float ic1_ = 0, ic2_ = 0;
};

/// Noise through a band-pass, from a fixed seed so the clip is the same on every run.
void AddNoise(std::vector<float>& out, const Strike& s, BandPass filter, uint64_t seed) {
  Random noise(seed);
  ForEachSample(out, s, [&](float t) { return filter.Step(noise.Range(-1.0f, 1.0f), t / s.length); });
}

/// A bright synth note: a saw-like stack of six harmonics, doubled a few cents
/// apart for width, held for `hold` seconds and then released quickly.
void AddNote(std::vector<float>& out, float start, float hold, float hz, float gain) {
  constexpr float kRelease = 30.0f;  // per second, after the hold
  constexpr float kDetune = 1.0035f;
  Strike s{start, hold + 0.25f, gain, 0.004f, 2.5f};
  ForEachSample(out, s, [&](float t) {
    float value = 0;
    for (int k = 1; k <= 6; ++k) {
      float w = kTwoPi * hz * static_cast<float>(k) * t;
      value += (std::sin(w) + std::sin(w * kDetune)) / (2.0f * static_cast<float>(k));
    }
    return t < hold ? value : value * std::exp(-kRelease * (t - hold));
  });
}

/// A simple echo: each repeat comes `delay` seconds later, `feedback` as loud.
void AddEcho(std::vector<float>& out, float delay, float feedback) {
  size_t d = SampleAt(delay);
  for (size_t i = d; i < out.size(); ++i) out[i] += feedback * out[i - d];
}

/// Makes the finished clip: no DC offset, short fades so neither end clicks,
/// and the loudest sample at `peak`.
ClipPtr Finish(const char* name, std::vector<float> samples, float peak, float fadeIn, float fadeOut) {
  if (!samples.empty()) {
    double sum = 0;
    for (float v : samples) sum += v;
    float mean = static_cast<float>(sum / static_cast<double>(samples.size()));
    for (float& v : samples) v -= mean;

    size_t in = std::min(samples.size(), SampleAt(fadeIn));
    size_t out = std::min(samples.size(), SampleAt(fadeOut));
    auto curve = [](size_t i, size_t n) {
      return 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(n));
    };
    for (size_t i = 0; i < in; ++i) samples[i] *= curve(i, in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= curve(i, out);

    float loudest = 0;
    for (float v : samples) loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
      for (float& v : samples) v *= peak / loudest;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kRate;
  clip->samples = std::move(samples);
  return clip;
}

// --- notes ------------------------------------------------------------------------

constexpr float kD5 = 587.33f, kE5 = 659.26f, kFs5 = 739.99f, kG5 = 783.99f, kA5 = 880.00f, kB5 = 987.77f;
constexpr float kC5 = 523.25f, kC6 = 1046.50f, kD6 = 1174.66f, kE6 = 1318.51f, kF5 = 698.46f, kFs6 = 1479.98f;
constexpr float kA6 = 1760.00f;

struct Note {
  float start;
  float hold;
  float hz;
  float gain = 1;
};

/// A win jingle: the notes on the bright synth, with a little echo.
ClipPtr Jingle(const char* name, float seconds, std::initializer_list<Note> notes) {
  std::vector<float> out = Silence(seconds);
  for (const Note& n : notes) AddNote(out, n.start, n.hold, n.hz, n.gain);
  AddEcho(out, 0.14f, 0.3f);
  return Finish(name, std::move(out), 0.8f, 0.002f, 0.08f);
}

}  // namespace

// --- the clips ----------------------------------------------------------------------

ClipPtr ImpactClip() {
  // A low knock for weight, two inharmonic partials (a metal bar's 1 : 2.76) for
  // the ring, and a burst of bright noise for the crack; all gone in 0.15 s.
  static const ClipPtr clip = [] {
    std::vector<float> out = Silence(0.15f);
    AddGlide(out, {0, 0.15f, 0.55f, 0.001f, 38}, 330, 130, 0.02f);
    AddPartial(out, {0, 0.15f, 0.45f, 0.0008f, 30}, 1370);
    AddPartial(out, {0, 0.15f, 0.28f, 0.0008f, 46}, 1370 * 2.756f);
    AddNoise(out, {0, 0.05f, 1.6f, 0.0005f, 120}, BandPass(5200, 2600, 0.9f), 11);
    return Finish("impact", std::move(out), 0.85f, 0.001f, 0.015f);
  }();
  return clip;
}

ClipPtr WaterDropClip() {
  // The drop's bloop rises in pitch as the bubble it traps closes; a smaller
  // second bubble follows; then the splash, noise whose brightness falls away,
  // with a few late droplets.
  static const ClipPtr clip = [] {
    std::vector<float> out = Silence(0.6f);
    AddGlide(out, {0, 0.18f, 0.8f, 0.004f, 26}, 380, 1500, 0.03f);
    AddGlide(out, {0.11f, 0.12f, 0.3f, 0.003f, 40}, 640, 1900, 0.02f);
    AddNoise(out, {0.07f, 0.53f, 1.1f, 0.025f, 7}, BandPass(5000, 700, 0.8f), 23);
    for (float at : {0.23f, 0.31f, 0.42f}) AddGlide(out, {at, 0.06f, 0.12f, 0.002f, 60}, 1200, 2600, 0.01f);
    return Finish("waterDrop", std::move(out), 0.8f, 0.002f, 0.04f);
  }();
  return clip;
}

std::vector<ClipPtr> LevelWinClips() {
  static const std::vector<ClipPtr> clips = {
      // A C major arpeggio climbing to a held top note.
      Jingle("levelWin1", 1.25f,
             {{0.00f, 0.09f, kC5}, {0.10f, 0.09f, kE5}, {0.20f, 0.09f, kG5}, {0.30f, 0.45f, kC6}}),
      // "Ta-ta-daa": two quick pickups into a ringing F major chord.
      Jingle("levelWin2", 1.1f,
             {{0.00f, 0.06f, kC6, 0.8f},
              {0.09f, 0.06f, kC6, 0.8f},
              {0.20f, 0.5f, kF5, 0.6f},
              {0.20f, 0.5f, kA5, 0.6f},
              {0.20f, 0.5f, kC6, 0.7f}}),
      // A quick D major run up, a little trill at the top and a bright last note.
      Jingle("levelWin3", 1.4f,
             {{0.00f, 0.06f, kD5},
              {0.07f, 0.06f, kFs5},
              {0.14f, 0.06f, kA5},
              {0.21f, 0.06f, kD6},
              {0.28f, 0.05f, kE6, 0.8f},
              {0.34f, 0.05f, kD6, 0.8f},
              {0.40f, 0.05f, kE6, 0.8f},
              {0.46f, 0.5f, kFs6},
              {0.46f, 0.5f, kA6, 0.35f}}),
  };
  return clips;
}

ClipPtr ClickClip() {
  // A small, rounded tick: two soft partials and a breath of noise.
  static const ClipPtr clip = [] {
    std::vector<float> out = Silence(0.03f);
    AddPartial(out, {0, 0.03f, 0.6f, 0.0006f, 200}, 1900);
    AddPartial(out, {0, 0.03f, 0.25f, 0.0006f, 260}, 3100);
    AddNoise(out, {0, 0.012f, 0.5f, 0.0004f, 350}, BandPass(4500, 3000, 1.2f), 31);
    return Finish("click", std::move(out), 0.5f, 0.0005f, 0.006f);
  }();
  return clip;
}

ClipPtr WheelTickClip() {
  // A dry, woody knock, lower and shorter than the button click.
  static const ClipPtr clip = [] {
    std::vector<float> out = Silence(0.025f);
    AddGlide(out, {0, 0.025f, 0.7f, 0.0004f, 260}, 1500, 800, 0.006f);
    AddNoise(out, {0, 0.01f, 0.6f, 0.0003f, 500}, BandPass(2500, 1500, 1.0f), 41);
    return Finish("wheelTick", std::move(out), 0.6f, 0.0004f, 0.004f);
  }();
  return clip;
}

ClipPtr CoinClip() {
  // Two bell-like notes a fourth apart, the second left ringing.
  static const ClipPtr clip = [] {
    std::vector<float> out = Silence(0.45f);
    for (auto [start, hz, decay] : {std::tuple{0.0f, kB5, 30.0f}, std::tuple{0.07f, kE6, 9.0f}}) {
      AddPartial(out, {start, 0.45f, 0.6f, 0.002f, decay}, hz);
      AddPartial(out, {start, 0.45f, 0.2f, 0.002f, decay * 1.6f}, hz * 2.0f);
      AddPartial(out, {start, 0.45f, 0.1f, 0.002f, decay * 2.2f}, hz * 3.01f);
    }
    return Finish("coin", std::move(out), 0.75f, 0.002f, 0.03f);
  }();
  return clip;
}

}  // namespace sf
