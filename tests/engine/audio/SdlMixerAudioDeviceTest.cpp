// The SDL_mixer sound output, run on SDL's dummy audio driver (it mixes in
// real time without a sound card): opening and reopening, one open device at a
// time, a missing driver reported instead of a crash, every game clip playing,
// each clip converted once, the sixteen channels shared by many sounds with the
// oldest giving way, the volume clamped, and clips that cannot play refused
// with a warning. The conversion to the device's samples is checked on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/sounds/SoundClips.h"
#include "engine/audio/sdl/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

/// Points SDL at an audio driver for the life of the object.
class AudioDriver {
 public:
  // Create this before opening a device, since SDL looks at the variable when its audio starts.
  explicit AudioDriver(const char* name) {
    // The old value is copied before setenv can invalidate the pointer. The flag is kept apart
    // from the text because a variable set to nothing is not the same as an unset one.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old, hadOne_ = true;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (hadOne_) {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::string saved_;
  bool hadOne_ = false;
};

// A quiet sine of the given length: 0.5 s at 22050 gives 11025 samples. The wave advances a fixed
// 0.05 radians per sample, so its pitch follows the rate, about 351 Hz at 44100 and half that at
// 22050.
AudioClip Tone(const std::string& name, float seconds, int rate = 44100) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = rate;
  clip.samples.resize(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
  return clip;
}

// Gives each test its own open device on the dummy driver. A fatal failure in SetUp keeps the test
// body from running with a null device.
class SdlMixerDevice : public ::testing::Test {
 protected:
  // Declared before the device, so it is set before SetUp opens one and restored only after the
  // device is destroyed.
  AudioDriver driver{"dummy"};
  std::unique_ptr<SdlMixerAudioDevice> device;

  void SetUp() override {
    std::string error;
    device = SdlMixerAudioDevice::Open(&error);
    ASSERT_TRUE(device) << error;
  }
};

// --- opening ------------------------------------------------------------------------

TEST_F(SdlMixerDevice, OpensAt44kHzInStereo) {
  EXPECT_EQ(device->DeviceRate(), 44100);
  EXPECT_EQ(device->DeviceChannels(), 2);
  EXPECT_EQ(device->ChunkCount(), 0u);
}

// The refusal must leave the first device usable, so a sound is played on it afterwards.
TEST_F(SdlMixerDevice, ASecondDeviceIsRefusedWhileOneIsOpenAndTheFirstKeepsPlaying) {
  std::string error;
  EXPECT_FALSE(SdlMixerAudioDevice::Open(&error));
  EXPECT_NE(error.find("already open"), std::string::npos) << error;
  EXPECT_GE(device->PlayOnChannel(*ImpactClip(), 1), 0);
}

TEST_F(SdlMixerDevice, OpensAgainOnceClosed) {
  device->Play(*ImpactClip(), 1);
  // The old device must go first. Assigning the result of Open directly would call it while the
  // old one is still open, and it would be refused.
  device.reset();
  std::string error;
  device = SdlMixerAudioDevice::Open(&error);
  ASSERT_TRUE(device) << error;
  // Converted clips do not outlive their device, so the sound played before the reset is not
  // counted.
  EXPECT_EQ(device->ChunkCount(), 0u);
  EXPECT_GE(device->PlayOnChannel(*ImpactClip(), 1), 0);
}

TEST(SdlMixerDeviceOpen, AnAudioDriverThatDoesNotExistGivesNullAndTheReason) {
  AudioDriver driver("no-such-sound-driver");
  std::string error;
  EXPECT_FALSE(SdlMixerAudioDevice::Open(&error));
  EXPECT_FALSE(error.empty());
  // A caller that passes no string must still get null back, without a write through the null
  // pointer.
  EXPECT_FALSE(SdlMixerAudioDevice::Open(nullptr)) << "the reason is optional";
}

// --- playing ------------------------------------------------------------------------

TEST_F(SdlMixerDevice, PlaysEveryGameClipAndConvertsEachOnlyOnce) {
  // These clips must all be distinct, because the chunk count is compared with the length of this
  // list.
  std::vector<ClipPtr> clips = {ImpactClip(), WaterDropClip(), ClickClip(), WheelTickClip(), CoinClip()};
  for (const ClipPtr& win : LevelWinClips()) clips.push_back(win);
  LogCapture log;
  for (int round = 0; round < 2; ++round) {
    for (const ClipPtr& clip : clips) EXPECT_GE(device->PlayOnChannel(*clip, 0.8f), 0) << clip->name;
    // The first round converts every clip; the second must find them all again and leave the count
    // unchanged.
    EXPECT_EQ(device->ChunkCount(), clips.size()) << "after round " << round;
  }
  // The first log line is read only if the check fails, when there is at least one.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// A clip's name is not enough to identify it: a cache keyed by name alone would play the first
// tone for both.
TEST_F(SdlMixerDevice, TwoClipsOfOneNameAreTwoSounds) {
  AudioClip a = Tone("same", 0.1f), b = Tone("same", 0.2f);
  device->Play(a, 1);
  device->Play(b, 1);
  EXPECT_EQ(device->ChunkCount(), 2u);
}

// Forty plays exceed the channels, yet none may be refused. The set drops repeats, so its size
// shows that every channel was used, while the single chunk shows that all plays share one
// conversion.
TEST_F(SdlMixerDevice, FortyPlaysAtOnceShareTheSixteenChannels) {
  std::set<int> used;
  for (int i = 0; i < 40; ++i) {
    int channel = device->PlayOnChannel(*ImpactClip(), 1);
    ASSERT_GE(channel, 0) << "play " << i;
    ASSERT_LT(channel, SdlMixerAudioDevice::kChannels);
    used.insert(channel);
  }
  EXPECT_EQ(used.size(), static_cast<size_t>(SdlMixerAudioDevice::kChannels));
  EXPECT_EQ(device->ChunkCount(), 1u);
}

TEST_F(SdlMixerDevice, WhenEveryChannelIsBusyTheSoundThatStartedFirstGivesWay) {
  AudioClip longSound = Tone("long", 20);  // still playing when the test ends
  std::vector<int> channels;
  for (int i = 0; i < SdlMixerAudioDevice::kChannels; ++i)
    channels.push_back(device->PlayOnChannel(longSound, 1));
  EXPECT_EQ(std::set<int>(channels.begin(), channels.end()).size(), channels.size()) << "a free channel each";
  for (int channel : channels) EXPECT_TRUE(device->IsPlaying(channel));

  // All channels are busy, so the next sounds take them in starting order. Channel reuse must
  // count as a new start: otherwise the channel just taken would still look oldest and be cut off
  // again.
  EXPECT_EQ(device->PlayOnChannel(longSound, 1), channels[0]);
  EXPECT_EQ(device->PlayOnChannel(longSound, 1), channels[1]);
  EXPECT_EQ(device->PlayOnChannel(longSound, 1), channels[2]) << "and not the channel just reused";
}

struct VolumeCase {
  const char* name;
  float volume;
  // The mixer counts volume in whole steps from 0 to 128, so 0.5 becomes 64.
  int mixerVolume;  // of 128
};

// The parameter comes through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second one.
class DeviceVolume : public SdlMixerDevice, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(DeviceVolume, IsClampedToZeroToOne) {
  int channel = device->PlayOnChannel(*ImpactClip(), GetParam().volume);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(device->ChannelVolume(channel), GetParam().mixerVolume);
}

// NaN needs a case of its own: comparisons with it are false, so a plain clamp may let it through.
// It must come out silent, while infinity is clamped to full volume.
INSTANTIATE_TEST_SUITE_P(
    Audio, DeviceVolume,
    ::testing::Values(VolumeCase{"Full", 1.0f, 128}, VolumeCase{"Half", 0.5f, 64},
                      VolumeCase{"Silent", 0.0f, 0}, VolumeCase{"AboveOneClamped", 2.5f, 128},
                      VolumeCase{"NegativeClamped", -1.0f, 0},
                      VolumeCase{"NaNSilent", std::numeric_limits<float>::quiet_NaN(), 0},
                      VolumeCase{"InfiniteClamped", std::numeric_limits<float>::infinity(), 128}),
    test::CaseName());

struct BadClipCase {
  const char* name;
  AudioClip clip;
};

class UnplayableClip : public SdlMixerDevice, public ::testing::WithParamInterface<BadClipCase> {};

// An unplayable clip returns -1 in place of a channel and leaves no chunk behind. The warning must
// carry its name in single quotes.
TEST_P(UnplayableClip, IsRefusedWithAWarningNamingIt) {
  LogCapture log;
  EXPECT_EQ(device->PlayOnChannel(GetParam().clip, 1), -1);
  EXPECT_TRUE(log.Contains("'" + GetParam().clip.name + "'"));
  EXPECT_EQ(device->ChunkCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Audio, UnplayableClip,
                         ::testing::Values(BadClipCase{"Empty", AudioClip{"silentClip", {}, 44100}},
                                           BadClipCase{"NoRate", AudioClip{"rateless", {0.1f, 0.2f}, 0}},
                                           BadClipCase{"NegativeRate",
                                                       AudioClip{"backwards", {0.1f}, -8000}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Checks only that a clip at half the device's rate is accepted and converted; the sample values
// are checked in the cases below.
TEST_F(SdlMixerDevice, AClipAtAnotherRateIsResampledForTheDevice) {
  AudioClip slow = Tone("slow", 0.5f, 22050);
  EXPECT_GE(device->PlayOnChannel(slow, 1), 0);
  EXPECT_EQ(device->ChunkCount(), 1u);
}

// --- conversion to the device's samples --------------------------------------------

struct ConversionCase {
  const char* name;
  std::vector<float> in;
  int clipRate;
  int deviceRate;
  int channels;
  // Samples are interleaved: each moment in time has one value per channel, so mono 0.5 in stereo
  // is 16384, 16384.
  std::vector<std::int16_t> out;
};

// The conversion is a static function, so these cases need neither an open device nor an audio
// driver.
class DeviceSamples : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(DeviceSamples, AreTheClipAtTheDeviceRateAndChannelCount) {
  const ConversionCase& c = GetParam();
  AudioClip clip{"clip", c.in, c.clipRate};
  EXPECT_EQ(SdlMixerAudioDevice::ToDeviceSamples(clip, c.deviceRate, c.channels), c.out);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Full scale is 32767 both ways: 0.5 gives 16383.5, rounded to 16384, and -3 is clamped to -32767.
// At half the device rate, 0 and 0.5 are read at positions 0, 0.5, 1 and 1.5, giving 0, the
// midpoint 8192, 16384, and the last sample held. At double the rate, positions 0 and 2 are read,
// so 0.25 and 0.75 are skipped. No samples, no clip rate or no channels gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Audio, DeviceSamples,
    ::testing::Values(
        ConversionCase{"SameRateStereo",
                       {0, 0.5f, -0.5f, 1},
                       44100,
                       44100,
                       2,
                       {0, 0, 16384, 16384, -16384, -16384, 32767, 32767}},
        ConversionCase{"ClampedAndNaNSilenced", {2, -3, kNaN}, 44100, 44100, 1, {32767, -32767, 0}},
        ConversionCase{"HalfRateDoubledWithMidpoints", {0, 0.5f}, 22050, 44100, 1, {0, 8192, 16384, 16384}},
        ConversionCase{"DoubleRateHalved", {0, 0.25f, 0.5f, 0.75f}, 88200, 44100, 2, {0, 0, 16384, 16384}},
        ConversionCase{"Empty", {}, 44100, 44100, 2, {}},
        ConversionCase{"NoClipRate", {0.5f}, 0, 44100, 2, {}},
        ConversionCase{"NoChannels", {0.5f}, 44100, 44100, 0, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf
