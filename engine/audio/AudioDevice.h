// AudioDevice: where sounds are played. The window build plays through the
// sound card; headless runs use NullAudioDevice, which only remembers what
// was played so tests and tools can see it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sf {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(const AudioClip& clip, float volume) = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  void Play(const AudioClip& clip, float /*volume*/) override { played_.push_back(clip.name); }
  const std::vector<std::string>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace sf
