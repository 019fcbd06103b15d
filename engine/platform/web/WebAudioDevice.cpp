/*
 * Plays clips by calling small JavaScript functions that share one page-wide slot,
 * Module.spinfallAudio, holding the audio context and the buffers by clip name. Open fills the
 * slot and the destructor empties it, so one device at a time may use it. Play checks that sound
 * is running, uploads a clip the first time it is needed, then starts it.
 */
#include "engine/platform/web/WebAudioDevice.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>

namespace {

// Makes the context (suspended until a gesture) and the listeners that resume it.
// clang-format off
EM_JS(int, sf_audio_open, (), {
  var AudioContextClass = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextClass) return 0;
  var audio = {context : new AudioContextClass(), buffers : new Map()};
  var resume = function() {
    // The listeners stay after the first gesture, so a context that gets suspended again resumes
    // on the next one. A refused resume is ignored, and a later gesture tries again.
    if (audio.context.state !== "running") audio.context.resume().catch(function(){});
  };
  audio.unlock = resume;
  [ "pointerup", "pointerdown", "touchend", "mousedown", "keydown" ].forEach(
      function(name) { window.addEventListener(name, resume, {capture : true, passive : true}); });
  Module.spinfallAudio = audio;
  return 1;
});
// clang-format on

// clang-format off
EM_JS(void, sf_audio_close, (), {
  var audio = Module.spinfallAudio;
  if (!audio) return;
  [ "pointerup", "pointerdown", "touchend", "mousedown", "keydown" ].forEach(
      function(name) { window.removeEventListener(name, audio.unlock, {capture : true}); });
  audio.context.close();
  Module.spinfallAudio = null;
});
// clang-format on

// clang-format off
EM_JS(int, sf_audio_running, (), {
  var audio = Module.spinfallAudio;
  return audio && audio.context.state === "running" && !document.hidden ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, sf_audio_upload, (const char* name, const float* samples, int count, int rate), {
  var audio = Module.spinfallAudio;
  var buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
  if (count > 0) buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
  audio.buffers.set(UTF8ToString(name), buffer);
});
// clang-format on

// clang-format off
EM_JS(void, sf_audio_play, (const char* name, float volume), {
  var audio = Module.spinfallAudio;
  var buffer = audio.buffers.get(UTF8ToString(name));
  if (!buffer) return;
  var source = audio.context.createBufferSource();
  source.buffer = buffer;
  var gain = audio.context.createGain();
  gain.gain.value = volume;
  source.connect(gain);
  gain.connect(audio.context.destination);
  source.start();
});
// clang-format on

}  // namespace

namespace sf {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(std::string* error) {
  if (sf_audio_open() == 0) {
    if (error) *error = "this browser has no Web Audio";
    return nullptr;
  }
  return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

WebAudioDevice::~WebAudioDevice() { sf_audio_close(); }

// Also false while the page is hidden, so it can turn false again after having been true.
bool WebAudioDevice::Unlocked() const { return sf_audio_running() != 0; }

void WebAudioDevice::Play(const AudioClip& clip, float volume) {
  // A sound dropped here is not marked as uploaded, so its samples still go over on the first Play
  // that gets through.
  if (!Unlocked() || clip.sampleRate <= 0) return;
  // insert reports true only for a new name. Clips are told apart by name alone: a second clip
  // under a used name plays the first one's samples.
  if (uploaded_.insert(clip.name).second)
    sf_audio_upload(clip.name.c_str(), clip.samples.data(), static_cast<int>(clip.samples.size()),
                    clip.sampleRate);
  // A volume of 1.5 plays at 1, and a negative one is silent.
  sf_audio_play(clip.name.c_str(), std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace sf
