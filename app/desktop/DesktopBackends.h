// DesktopBackends: opens what the window build runs on — the game window
// with its GL 3.3 context, the GL renderer, the event source, the sound card
// (opened after the first frame; silence with a log line when there is none)
// and gamepad rumble — and, once the app exists, connects the window's focus,
// quit and resize to it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/desktop/ContentPrewarm.h"
#include "engine/app/App.h"
#include "engine/app/AppBackends.h"

namespace sf {

class DeferredAudioDevice;
class SdlEventSource;
class SdlWindow;

struct DesktopOptions {
  bool hidden = false;  ///< screenshot runs and tests
  bool vsync = true;
  int width = 540, height = 960;
};

struct Desktop {
  /// The shared art and sounds, made on other threads while the window opens.
  std::unique_ptr<ContentPrewarm> prewarm;
  AppBackends backends;
  SdlWindow* window = nullptr;           ///< owned by backends.display
  SdlEventSource* events = nullptr;      ///< owned by backends.input
  DeferredAudioDevice* audio = nullptr;  ///< owned by backends.audio; silent until OpenSound
};

/// Opens the window and everything drawn or heard through it; nothing with the reason in
/// *error when no window can be opened.
std::optional<Desktop> OpenDesktop(const DesktopOptions& options, std::string* error);

/// Opens the sound card behind the desktop's audio device (after the first frame is on
/// screen, so the window shows at once); without one the game stays silent, with a log line.
void OpenSound(const Desktop& desktop);

/// Hands the window's focus changes, quit requests and resizes to `app` (after the
/// backends moved into it).
void ConnectDesktop(const Desktop& desktop, App& app);

}  // namespace sf
