// The synthesised sounds: each is a finished clip (named, 44.1 kHz, the length
// its moment needs, loud enough yet never clipping, no DC offset, silent at
// both ends), shared rather than rebuilt (the sound card keeps one converted
// copy per clip), the three win jingles really differ, and the impact and the
// water drop have the character they are made for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/SoundClips.h"

namespace sf {
namespace {

// One row of the table that drives the EveryClip tests. The maker is a plain function pointer, so
// a lambda can be used only if it captures nothing.
struct ClipCase {
  const char* name;
  ClipPtr (*make)();
  float minSeconds;
  float maxSeconds;
};

// The name is both the clip name expected by the tests and the name of the test instance. The
// jingles come as a list, so small lambdas pick one each.
const ClipCase kClips[] = {
    {"impact", ImpactClip, 0.12f, 0.2f},
    {"waterDrop", WaterDropClip, 0.5f, 0.7f},
    {"levelWin1", [] { return LevelWinClips()[0]; }, 0.8f, 1.5f},
    {"levelWin2", [] { return LevelWinClips()[1]; }, 0.8f, 1.5f},
    {"levelWin3", [] { return LevelWinClips()[2]; }, 0.8f, 1.5f},
    {"click", ClickClip, 0.02f, 0.045f},
    {"wheelTick", WheelTickClip, 0.015f, 0.04f},
    {"coin", CoinClip, 0.3f, 0.6f},
};

float Seconds(const AudioClip& clip) {
  return static_cast<float>(clip.samples.size()) / static_cast<float>(clip.sampleRate);
}

// Looks at samples from begin up to but not including end, and stops early at the end of the clip.
// A range with no samples gives 0.
float Peak(const std::vector<float>& s, size_t begin, size_t end) {
  float peak = 0;
  for (size_t i = begin; i < end && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Sum of squared samples over the same kind of range as Peak. Each product is taken in double so
// that thousands of small terms keep their precision.
double Energy(const std::vector<float>& s, size_t begin, size_t end) {
  double sum = 0;
  for (size_t i = begin; i < end && i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
  return sum;
}

/// Sign changes per second between two times: twice the pitch of a clean tone.
double CrossingsPerSecond(const AudioClip& clip, float from, float to) {
  // The times become sample positions: 0.005 to 0.02 seconds at 44100 Hz is about 220 to 882.
  // Unlike in Peak, the end is not limited to the clip's length, so callers must choose a window
  // inside the clip.
  size_t begin = static_cast<size_t>(from * clip.sampleRate), end = static_cast<size_t>(to * clip.sampleRate);
  int crossings = 0;
  // Starts one past the beginning because each sample is compared with the one before it. Zero
  // counts as positive, so touching zero from above is no crossing.
  for (size_t i = begin + 1; i < end; ++i)
    crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0) ? 1 : 0;
  return crossings / static_cast<double>(to - from);
}

class EveryClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryClip, IsNamedAt44kHzAndLastsAsLongAsItsMoment) {
  ClipPtr clip = GetParam().make();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, GetParam().name);
  EXPECT_EQ(clip->sampleRate, 44100);
  ASSERT_FALSE(clip->samples.empty());
  EXPECT_GE(Seconds(*clip), GetParam().minSeconds);
  EXPECT_LE(Seconds(*clip), GetParam().maxSeconds);
}

TEST_P(EveryClip, IsLoudEnoughNeverClipsAndHasNoDcOffset) {
  // The pointer returned by make() is gone after this line, so the reference relies on the clip
  // being kept alive by whoever shares it.
  const std::vector<float>& s = GetParam().make()->samples;
  double sum = 0;
  for (float v : s) {
    ASSERT_TRUE(std::isfinite(v));
    sum += v;
  }
  float peak = Peak(s, 0, s.size());
  EXPECT_GT(peak, 0.2f);
  EXPECT_LE(peak, 0.9f);
  // The mean of a wave centred on zero is close to zero; a constant offset would show up here even
  // if the peak were within its limits.
  EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.002) << "mean";
}

TEST_P(EveryClip, StartsAndEndsInSilenceSoNeitherEndClicks) {
  const std::vector<float>& s = GetParam().make()->samples;
  // Makes sure that size() - 5 below cannot wrap round and that the first and last five samples
  // are separate stretches.
  ASSERT_GT(s.size(), 16u);
  EXPECT_LT(std::abs(s.front()), 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
  EXPECT_LT(Peak(s, 0, 5), 0.05f) << "the first samples rise gently";
  EXPECT_LT(Peak(s, s.size() - 5, s.size()), 0.05f) << "the last samples fall gently";
}

TEST_P(EveryClip, IsMadeOnceAndShared) { EXPECT_EQ(GetParam().make().get(), GetParam().make().get()); }

INSTANTIATE_TEST_SUITE_P(Sounds, EveryClip, ::testing::ValuesIn(kClips),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WinJingles, AreThreeDifferentTunes) {
  std::vector<ClipPtr> wins = LevelWinClips();
  ASSERT_EQ(wins.size(), 3u);
  for (size_t a = 0; a < wins.size(); ++a) {
    for (size_t b = a + 1; b < wins.size(); ++b) {
      const auto &x = wins[a]->samples, &y = wins[b]->samples;
      // Tunes may differ in length, so both the product and the energies are taken over the
      // shorter one.
      size_t n = std::min(x.size(), y.size());
      double dot = 0;
      for (size_t i = 0; i < n; ++i) dot += static_cast<double>(x[i]) * y[i];
      // Normalised correlation: 1 for the same wave at whatever volume, -1 for the same wave
      // upside down, near 0 for unrelated ones. The absolute value below catches both extremes.
      double likeness = dot / std::sqrt(Energy(x, 0, n) * Energy(y, 0, n));
      EXPECT_LT(std::abs(likeness), 0.5) << wins[a]->name << " and " << wins[b]->name << " sound alike";
    }
  }
}

TEST(Impact, IsPunchyWithMostOfItsEnergyInTheFirstFiftyMilliseconds) {
  const AudioClip& clip = *ImpactClip();
  double all = Energy(clip.samples, 0, clip.samples.size());
  // At 44100 Hz the first 0.05 seconds are about 2205 samples.
  double early = Energy(clip.samples, 0, static_cast<size_t>(0.05f * clip.sampleRate));
  EXPECT_GT(early / all, 0.8);
}

TEST(WaterDrop, BloopRisesInPitchBeforeTheSplash) {
  const AudioClip& clip = *WaterDropClip();
  // The two windows differ in length, 15 and 30 milliseconds, but the counts are per second and so
  // can be compared directly.
  double low = CrossingsPerSecond(clip, 0.005f, 0.02f);
  double high = CrossingsPerSecond(clip, 0.035f, 0.065f);
  EXPECT_GT(high, low * 1.3) << "crossings per second early " << low << ", later " << high;
}

}  // namespace
}  // namespace sf
