// AppBackends: the outside-facing pieces an app runs on. A headless app gets
// none and uses the null ones (scripted input only, a silent audio device,
// haptics that log, nothing drawn); the window build hands in its window,
// its event source, renderer, sound and rumble. The app owns them and takes
// them down in the right order: scene objects first, then the renderer, then
// the display (its GL context).
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputSource.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Renderer.h"

namespace sf {

struct AppBackends {
  std::unique_ptr<Display> display;
  /// Events of the window (mouse, touch, keys); scripted events follow them each frame.
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<Haptics> haptics;
};

}  // namespace sf
