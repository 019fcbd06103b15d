// The game's desktop window: an SDL window with an OpenGL 3.3 core context
// (24-bit depth, 8-bit stencil, double buffered) made current on the calling
// thread, ready for the GL renderer. Create either gives a working window or
// null with a reason the player can read; a missing vsync is only logged.
// Each window holds its own reference to SDL video, so several windows can
// come and go in one program. SDL stays out of this header.
#pragma once

#include "engine/platform/sdl/GlVersion.h"
#include "engine/platform/sdl/IntSize.h"
#include "engine/platform/sdl/SdlSubsystem.h"
#include "engine/platform/sdl/WindowOptions.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace sf {

class SdlWindow {
 public:
  /// Opens the window and its context; null on failure, with the reason in *error
  /// (logged as a warning when `error` is null).
  static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Sets the taskbar/title-bar icon from an RGBA image; false (with a warning) for an unusable image.
  bool SetIcon(const Image& icon);
  void SetTitle(const std::string& title);

  /// The size of the GL drawable in pixels: what the renderer draws into.
  IntSize DrawableSize() const;
  /// The size in window points (smaller than the drawable on a high-DPI screen).
  IntSize WindowSize() const;
  /// Shows the frame just drawn.
  void Swap();
  /// Makes this window's context current again (after another window took over).
  bool MakeCurrent();

  /// What the driver actually gave: 3.3 or newer, core profile.
  const GlVersion& ContextVersion() const { return version_; }
  /// SDL's id of this window, which its events carry.
  std::uint32_t Id() const { return id_; }
  /// A GL function of the current context, for the renderer's loader (null when unknown).
  static void* GlProcAddress(const char* name);

 private:
  SdlWindow(SdlSubsystem video, SDL_Window* window, void* context, GlVersion version);

  SdlSubsystem video_;  // released last, after the context and the window
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  GlVersion version_;
  std::uint32_t id_ = 0;
};

}  // namespace sf
