/*
 * Builds what the window build runs on, in the order the parts need each other, and returns it as
 * one Desktop. The unique_ptrs in its backends own the objects; window, events and audio are plain
 * pointers to the same objects. Moving the backends into the App leaves those pointers valid, so
 * ConnectDesktop and OpenSound work afterwards, for as long as the App keeps the backends.
 */
#include "app/desktop/DesktopBackends.h"

#include "app/desktop/SdlDisplay.h"
#include "content/sprites/WindowIcon.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/sdl/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/DriverLibraries.h"
#include "engine/platform/sdl/SdlEventSource.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/gl/GlRenderer.h"

namespace sf {

std::optional<Desktop> OpenDesktop(const DesktopOptions& options, std::string* error) {
  if (!SdlVideoAvailable()) {
    if (error) *error = "no display found";
    return std::nullopt;
  }
  // Started before the window so that both run at once. If the window then fails to open, leaving
  // the function destroys this object, which waits for its workers.
  auto prewarm = std::make_unique<ContentPrewarm>();
  WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.hidden = options.hidden;
  windowOptions.vsync = options.vsync;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(windowOptions, error);
  if (!window) return std::nullopt;
  window->SetIcon(WindowIcon());

  auto renderer = std::make_unique<GlRenderer>();  // the window's context is current
  KeepDriverLibrariesLoaded();

  Desktop desktop;
  desktop.prewarm = std::move(prewarm);
  desktop.window = window.get();
  auto pads = std::make_unique<SdlGamepadHaptics>();
  // Built while the local pointers still own the window and the pads: the moves below leave both
  // locals null.
  auto events = std::make_unique<SdlEventSource>(*window, pads.get());
  desktop.events = events.get();
  desktop.backends.display = std::make_unique<SdlDisplay>(std::move(window));
  desktop.backends.input = std::move(events);
  desktop.backends.renderer = std::move(renderer);
  desktop.backends.haptics = std::move(pads);
  auto audio = std::make_unique<DeferredAudioDevice>();
  desktop.audio = audio.get();
  desktop.backends.audio = std::move(audio);
  return desktop;
}

void OpenSound(const Desktop& desktop) {
  // Once a device is attached, another call does nothing; after a failed open, it tries again.
  if (!desktop.audio || desktop.audio->Attached()) return;
  std::string error;
  if (auto device = SdlMixerAudioDevice::Open(&error)) {
    desktop.audio->Attach(std::move(device));
  } else {
    Log::Warnf("No sound: {}; the game plays silently", error);
  }
}

void ConnectDesktop(const Desktop& desktop, App& app) {
  SdlEventSource& events = *desktop.events;
  // The callbacks hold app by reference, so they must not run after it is gone.
  events.onFocus = [&app](bool focus) { app.SetFocus(focus); };
  events.onQuit = [&app] { app.GetWorld().Quit(); };
  events.onResize = [&app](int width, int height) {
    app.GetInput().SetScreenSize(static_cast<float>(width), static_cast<float>(height));
  };
}

}  // namespace sf
