/*
 * Plays clips through SDL_mixer's one global output. Open keeps the rate and output count the
 * mixer reports, and conversion follows those rather than the requested ones. A play finds or
 * builds the clip's 16-bit chunk, picks a channel, sets its volume and then starts it. The chunk
 * map owns the sample memory the mixer reads, so closing has a fixed order: halt, free the chunks,
 * close the mixer.
 */
#include "engine/audio/sdl/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace sf {

namespace {

constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kRequestedOutputs = 2;
constexpr int kBufferFrames = 512;

bool deviceOpen = false;  // SDL_mixer has one global output

std::unique_ptr<SdlMixerAudioDevice> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return nullptr;
}

/// Closes the mixer and SDL's audio part again after a failed open.
void CloseAudio() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// NaN becomes silence first, because clamping would pass it on to lround. Scaling by 32767 keeps
// both ends symmetric: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384.
std::int16_t ToPcm16(float sample) {
  float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

// --- opening and closing ----------------------------------------------------------

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(std::string* error) {
  if (deviceOpen) return Fail(error, "an SDL_mixer audio device is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return Fail(error, fmt::format("SDL audio could not start: {}", SDL_GetError()));
  if (Mix_OpenAudio(kRequestedRate, kFormat, kRequestedOutputs, kBufferFrames) != 0) {
    // The message is copied before the subsystem shuts down, since later SDL calls may replace it.
    std::string why = fmt::format("no sound output: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Fail(error, why);
  }
  int rate = 0, outputs = 0;
  Uint16 format = 0;
  // Samples are written as native 16-bit integers, so another format is refused, while a different
  // rate or output count is accepted.
  if (Mix_QuerySpec(&rate, &format, &outputs) == 0 || format != kFormat || rate <= 0 || outputs < 1) {
    CloseAudio();
    return Fail(
        error,
        fmt::format("the sound output opened in a format we cannot feed ({} Hz, {} channels, format {:#x})",
                    rate, outputs, format));
  }
  Mix_AllocateChannels(kChannels);
  // Set only after the checks have passed, so a failed open can be tried again.
  deviceOpen = true;
  Log::Debugf("Sound output: {} Hz, {} channels, {} mixing channels", rate, outputs, kChannels);
  return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(rate, outputs));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int rate, int outputChannels)
    : rate_(rate), outputChannels_(outputChannels) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  // Channels stop first because they read straight from the buffers that clearing the map
  // releases.
  Mix_HaltChannel(-1);
  chunks_.clear();
  CloseAudio();
  deviceOpen = false;
}

void SdlMixerAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// --- playing ----------------------------------------------------------------------

void SdlMixerAudioDevice::Play(const AudioClip& clip, float volume) { PlayOnChannel(clip, volume); }

int SdlMixerAudioDevice::PlayOnChannel(const AudioClip& clip, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return -1;
  int channel = PickChannel();
  // A channel keeps the volume of its earlier sound, so it is set anew before each start.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    Log::Warnf("Sound '{}' could not play: {}", clip.name, Mix_GetError());
    return -1;
  }
  startedAt_[static_cast<size_t>(channel)] = ++plays_;
  return channel;
}

// The lowest free channel wins at once. If all are busy and channels 0, 1 and 2 hold play numbers
// 17, 2 and 3, with higher ones after them, channel 1 is returned.
int SdlMixerAudioDevice::PickChannel() const {
  int oldest = 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
    if (startedAt_[static_cast<size_t>(channel)] < startedAt_[static_cast<size_t>(oldest)]) oldest = channel;
  }
  return oldest;
}

Mix_Chunk* SdlMixerAudioDevice::ChunkFor(const AudioClip& clip) {
  // The name joins the address in the key, so a differently named clip at a reused address gets
  // its own entry.
  ClipKey key{&clip, clip.name};
  auto found = chunks_.find(key);
  if (found != chunks_.end() && found->second.sourceSize == clip.samples.size() &&
      found->second.sourceRate == clip.sampleRate)
    return found->second.chunk.get();
  if (found != chunks_.end()) chunks_.erase(found);  // the clip changed since it was converted

  Converted converted;
  converted.samples = ToDeviceSamples(clip, rate_, outputChannels_);
  if (converted.samples.empty()) {
    Log::Warnf("Sound '{}' has nothing to play ({} samples at {} Hz)", clip.name, clip.samples.size(),
               clip.sampleRate);
    return nullptr;
  }
  size_t bytes = converted.samples.size() * sizeof(std::int16_t);
  if (bytes > std::numeric_limits<Uint32>::max()) {
    Log::Warnf("Sound '{}' is too long to play ({} bytes)", clip.name, bytes);
    return nullptr;
  }
  // The mixer does not copy here: the chunk points into the vector, whose buffer stays put when it
  // is moved into the map below.
  converted.chunk.reset(
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.samples.data()), static_cast<Uint32>(bytes)));
  if (!converted.chunk) {
    Log::Warnf("Sound '{}' could not be prepared: {}", clip.name, Mix_GetError());
    return nullptr;
  }
  converted.sourceSize = clip.samples.size();
  converted.sourceRate = clip.sampleRate;
  return chunks_.emplace(std::move(key), std::move(converted)).first->second.chunk.get();
}

// --- what the channels hold ---------------------------------------------------------

int SdlMixerAudioDevice::ChannelVolume(int channel) const {
  // SDL_mixer takes channel -1 to mean all channels, so numbers out of range are answered here.
  if (channel < 0 || channel >= kChannels) return 0;
  return Mix_Volume(channel, -1);
}

bool SdlMixerAudioDevice::IsPlaying(int channel) const {
  return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

// --- conversion ---------------------------------------------------------------------

int SdlMixerAudioDevice::MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // also NaN
  if (volume >= 1.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::vector<std::int16_t> SdlMixerAudioDevice::ToDeviceSamples(const AudioClip& clip, int rate,
                                                               int channels) {
  const std::vector<float>& in = clip.samples;
  if (in.empty() || clip.sampleRate <= 0 || rate <= 0 || channels < 1) return {};
  size_t frames = in.size();
  if (clip.sampleRate != rate) {
    // 100 samples at 22050 Hz become 200 frames at 44100 Hz, with a step of 0.5. Frame 3 then
    // reads position 1.5, halfway between samples 1 and 2, and frame 199 reads 99.5, where both
    // neighbours are clamped to sample 99. A very short clip still yields one frame.
    double scaled = static_cast<double>(in.size()) * rate / clip.sampleRate;
    frames = std::max<size_t>(1, static_cast<size_t>(std::llround(scaled)));
  }
  std::vector<std::int16_t> out(frames * static_cast<size_t>(channels));
  double step = static_cast<double>(clip.sampleRate) / rate;  // clip samples per device frame
  for (size_t frame = 0; frame < frames; ++frame) {
    float value = in[std::min(frame, in.size() - 1)];
    if (clip.sampleRate != rate) {
      double at = static_cast<double>(frame) * step;
      size_t before = std::min(static_cast<size_t>(at), in.size() - 1);
      size_t after = std::min(before + 1, in.size() - 1);
      float t = static_cast<float>(at - static_cast<double>(before));
      value = in[before] + (in[after] - in[before]) * t;
    }
    std::int16_t pcm = ToPcm16(value);
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(frame * static_cast<size_t>(channels)), channels,
                pcm);
  }
  return out;
}

}  // namespace sf
