// AudioDevice: where sounds are played. The window build plays through the
// sound card; headless runs use NullAudioDevice, which only remembers what
// was played recently so tests and tools can see it.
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
  /// The names kept: a long headless run (a thousand autoplay matches play some 250 sounds
  /// each) must not grow with every sound.
  static constexpr size_t kRemembered = 1024;

  void Play(const AudioClip& clip, float /*volume*/) override {
    if (played_.size() == kRemembered) played_.erase(played_.begin(), played_.begin() + kRemembered / 2);
    played_.push_back(clip.name);
  }
  /// The names of the sounds played since the last Clear, oldest first: all of them, or at
  /// least the last kRemembered / 2 once more were played.
  const std::vector<std::string>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<std::string> played_;
};

}  // namespace sf
