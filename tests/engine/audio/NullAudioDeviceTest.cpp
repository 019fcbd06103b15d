// The headless audio device remembers what was played for tests and tools,
// but only recently: a long headless run must not grow with every sound.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioDevice.h"

namespace sf {
namespace {

TEST(NullAudioDevice, RemembersTheRecentSoundsInOrderAndNoMore) {
  NullAudioDevice device;
  AudioClip clip;
  const size_t plays = NullAudioDevice::kRemembered * 5 + 3;
  for (size_t i = 0; i < plays; ++i) {
    clip.name = "clip" + std::to_string(i);
    device.Play(clip, 1);
    ASSERT_LE(device.Played().size(), NullAudioDevice::kRemembered);
  }
  ASSERT_GE(device.Played().size(), NullAudioDevice::kRemembered / 2);
  EXPECT_EQ(device.Played().back(), "clip" + std::to_string(plays - 1));
  const size_t first = plays - device.Played().size();
  for (size_t i = 0; i < device.Played().size(); ++i)
    EXPECT_EQ(device.Played()[i], "clip" + std::to_string(first + i));
}

}  // namespace
}  // namespace sf
