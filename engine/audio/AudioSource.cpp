/*
 * Each play looks the audio device up in the world, so without one the call does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace sf {

void AudioSource::Play() {
  if (clip) PlayOneShot(*clip);
}

void AudioSource::PlayOneShot(const AudioClip& other) {
  if (auto* device = GetWorld().Find<AudioDevice>()) device->Play(other, volume);
}

}  // namespace sf
