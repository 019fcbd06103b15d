/*
 * Opens an SDL window with its OpenGL context and wraps the two in an object that owns them.
 * Create works in a fixed order: check the size, start SDL video, set the GL attributes, open the
 * window, create the context, then check the version the driver really gave. A step that fails
 * undoes the earlier ones and ends in Fail, so an SdlWindow object exists only once both handles
 * do. The other methods are thin calls on those handles, apart from SetIcon, which checks its
 * picture first.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstddef>
#include <limits>
#include <utility>

namespace sf {

namespace {
// Used both to ask for the context and to check what came back. The failure texts in Create spell
// out 3.3 themselves, so a change here must reach them too.
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

// Reports a failed Create to the caller, or to the log when the caller gave nowhere to put it.
std::unique_ptr<SdlWindow> Fail(std::string* error, std::string reason) {
  if (error) {
    *error = std::move(reason);
  } else {
    Log::Warnf("Window: {}", reason);
  }
  return nullptr;
}

// SDL keeps these attributes globally and reads them when it creates a window and a context, so
// this must run after video has started and before SDL_CreateWindow. The reset drops whatever an
// earlier window asked for.
void RequestContextAttributes() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  // macOS grants a core context only when it is also forward compatible; elsewhere it is harmless.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Adaptive vsync lets a late frame show at once instead of waiting a whole refresh.
void ApplySwapInterval(bool vsync) {
  if (!vsync) {
    SDL_GL_SetSwapInterval(0);
    return;
  }
  // -1 asks for adaptive vsync, which SDL refuses with a nonzero result where it is unsupported;
  // plain vsync (1) is tried next. The interval belongs to the current context, so one must be
  // current here.
  if (SDL_GL_SetSwapInterval(-1) == 0) return;
  if (SDL_GL_SetSwapInterval(1) == 0) return;
  Log::Infof("Window: vsync unavailable ({}); frames are not paced by the display", SDL_GetError());
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
  if (options.width <= 0 || options.height <= 0) {
    return Fail(error, "window size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                           " is not positive");
  }
  SdlSubsystem video = StartSdlVideo();
  if (!video.Started()) return Fail(error, "cannot open a window: " + video.Error());

  RequestContextAttributes();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) return Fail(error, std::string("cannot open a window: ") + SDL_GetError());

  SDL_GLContext context = SDL_GL_CreateContext(window);  // also makes it current
  if (!context) {
    // The reason is built before the window is destroyed, because later SDL calls may replace the
    // text SDL_GetError returns.
    std::string reason = std::string("OpenGL 3.3 core context unavailable: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return Fail(error, std::move(reason));
  }
  // The attributes are only a request, so the context is asked what it is. No SdlWindow owns the
  // handles yet, which is why a refusal here deletes the context and then the window by hand.
  GlVersion version = GlVersion::ReadCurrent();
  if (!version.AtLeast(kGlMajor, kGlMinor) || !version.core) {
    std::string reason = "OpenGL 3.3 core context unavailable: the driver gave '" + version.text + "'";
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return Fail(error, std::move(reason));
  }
  ApplySwapInterval(options.vsync);
  Log::Infof("Window: OpenGL {} on SDL video driver '{}'", version.text, SDL_GetCurrentVideoDriver());
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(video), window, context, std::move(version)));
}

SdlWindow::SdlWindow(SdlSubsystem video, SDL_Window* window, void* context, GlVersion version)
    : video_(std::move(video)),
      window_(window),
      context_(context),
      version_(std::move(version)),
      id_(SDL_GetWindowID(window)) {}

// The body runs before the members are destroyed, so video_ still holds SDL video while the
// context and the window go.
SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

bool SdlWindow::SetIcon(const Image& icon) {
  // The row length passed to SDL below is width * 4 as an int, so widths above 536870911 are
  // refused before it can overflow.
  const bool sized = !icon.Empty() && icon.width <= std::numeric_limits<int>::max() / 4;
  // Widened to size_t before multiplying; a 32x32 icon needs 4096 bytes. Zero stands for an
  // unusable size, and a buffer longer than needed is accepted.
  const std::size_t needed = sized ? static_cast<std::size_t>(icon.width) * icon.height * 4 : 0;
  if (needed == 0 || icon.rgba.size() < needed) {
    Log::Warnf("Window: icon ignored: {}x{} with {} bytes is not an RGBA picture", icon.width, icon.height,
               icon.rgba.size());
    return false;
  }
  // SDL copies the pixels into the window icon, so handing it our const rows is safe.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                         32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warnf("Window: icon ignored: {}", SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, surface);
  // The surface only borrowed the icon's pixels, so freeing it leaves them with the caller.
  SDL_FreeSurface(surface);
  return true;
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

IntSize SdlWindow::DrawableSize() const {
  IntSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

IntSize SdlWindow::WindowSize() const {
  IntSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window_); }

bool SdlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(window_, context_) == 0) return true;
  Log::Warnf("Window: cannot make its GL context current: {}", SDL_GetError());
  return false;
}

void* SdlWindow::GlProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace sf
