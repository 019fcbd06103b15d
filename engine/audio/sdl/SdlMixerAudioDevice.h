// SdlMixerAudioDevice: the window build's sound, played through the sound card
// with SDL_mixer. Opening can fail (no sound card, no audio driver): Open then
// returns null with the reason, and the app carries on with a NullAudioDevice.
// Each clip is converted once to the device's 16-bit format and rate and kept
// until the device closes. Sounds mix on 16 channels; when all are busy, the
// sound that started first gives way to the new one. SDL_mixer's state is
// global, so one device can be open at a time. SDL's headers stay in the
// source file.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace sf {

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 16;
  static constexpr int kRequestedRate = 44100;

  /// Opens the sound card; null with the reason in `error` (when given) if there is none.
  static std::unique_ptr<SdlMixerAudioDevice> Open(std::string* error);
  /// Stops every sound, frees the converted clips and closes the sound card.
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  /// Plays `clip` once at `volume` (0..1, clamped).
  void Play(const AudioClip& clip, float volume) override;
  /// Plays like Play; returns the mixing channel used, or -1 when the clip could not play.
  int PlayOnChannel(const AudioClip& clip, float volume);

  /// How many clips have been converted and are kept for the next play.
  size_t ChunkCount() const { return chunks_.size(); }
  int DeviceRate() const { return rate_; }
  int DeviceChannels() const { return outputChannels_; }
  /// The volume set on a mixing channel, on SDL_mixer's scale 0..128.
  int ChannelVolume(int channel) const;
  bool IsPlaying(int channel) const;

  /// `clip` as interleaved 16-bit samples for a device of `rate` Hz and `channels`
  /// outputs: resampled (linearly) when the rates differ, clamped to full scale.
  /// Empty for an empty clip or a clip without a valid rate.
  static std::vector<std::int16_t> ToDeviceSamples(const AudioClip& clip, int rate, int channels);
  /// A 0..1 volume on SDL_mixer's scale 0..128; out-of-range and NaN values are clamped.
  static int MixerVolume(float volume);

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  /// A converted clip: the chunk plays straight from `samples`, so it goes first.
  struct Converted {
    std::vector<std::int16_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    size_t sourceSize = 0;  // what it was made from, to notice a changed clip
    int sourceRate = 0;
  };
  using ClipKey = std::pair<const AudioClip*, std::string>;

  SdlMixerAudioDevice(int rate, int outputChannels);
  /// The converted clip, made on first use; null when it cannot be made.
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  /// A channel that is not playing, or else the one whose sound started first.
  int PickChannel() const;

  int rate_;
  int outputChannels_;
  std::map<ClipKey, Converted> chunks_;
  std::array<std::uint64_t, kChannels> startedAt_{};  // play number that last started on each channel
  std::uint64_t plays_ = 0;
};

}  // namespace sf
