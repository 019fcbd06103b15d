// Keeps the leak checker's report about this program's own memory. The
// system's GL driver is unloaded every time the last window closes, and the
// buffers its libraries keep for life then look leaked from an unknown module,
// one set per window. Before any test runs, this opens one hidden window,
// keeps every library then loaded (KeepDriverLibrariesLoaded), and closes it
// again. libdbus's buffer is suppressed by app/SystemLeakSuppressions.cpp.
#include "engine/platform/sdl/DriverLibraries.h"
#include "engine/platform/sdl/SdlVideo.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace sf::test {
namespace {

class DisplayDriverLeakGuard : public ::testing::Environment {
 public:
  void SetUp() override {
    // Not SdlVideoAvailable: its answer is cached, and some tests take the display away first.
    SdlSubsystem video = StartSdlVideo();
    if (!video.Started()) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      KeepDriverLibrariesLoaded();
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
  }
};

[[maybe_unused]] ::testing::Environment* const kGuard =
    ::testing::AddGlobalTestEnvironment(new DisplayDriverLeakGuard);

}  // namespace
}  // namespace sf::test
