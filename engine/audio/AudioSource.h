// AudioSource: a behaviour that plays its clip on the world's audio device.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace sf {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;

  /// Plays `clip`; nothing without a clip or an audio device.
  void Play();
  void PlayOneShot(const AudioClip& other);
};

}  // namespace sf
