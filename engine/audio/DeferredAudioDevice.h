// DeferredAudioDevice: stands in for the sound card until it is opened. The
// window build shows its first frame before it opens sound (which can take a
// tenth of a second), so the game starts with this device and hands it the
// real one a moment later; sounds asked for before then are not played.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace sf {

class DeferredAudioDevice final : public AudioDevice {
 public:
  void Play(const AudioClip& clip, float volume) override {
    if (device_) device_->Play(clip, volume);
  }
  /// From now on sounds play through `device`.
  void Attach(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
  bool Attached() const { return device_ != nullptr; }

 private:
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace sf
