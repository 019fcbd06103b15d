// WebAudioDevice: the game's sounds through the page's Web Audio context.
// Each clip's samples are handed to the browser once, as an AudioBuffer kept
// under the clip's name; every Play starts a buffer source through its own
// gain. Browsers keep a page's sound off until the player first touches,
// clicks or types: the device resumes the context on the first such gesture
// and drops the sounds asked for before it (they belong to moments already
// gone), as it does while the page is hidden.
#pragma once

#include <string>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"

namespace sf {

class WebAudioDevice final : public AudioDevice {
 public:
  /// Null when the browser has no Web Audio.
  static std::unique_ptr<WebAudioDevice> Open(std::string* error);
  ~WebAudioDevice() override;

  void Play(const AudioClip& clip, float volume) override;
  /// The player has made the gesture that lets the page play sound.
  bool Unlocked() const;

 private:
  WebAudioDevice() = default;
  std::unordered_set<std::string> uploaded_;
};

}  // namespace sf
