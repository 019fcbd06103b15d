// Keeps the leak checker's report about this program's own memory. The
// system's GL driver (Mesa pulls in LLVM, libxml2 and ICU) is unloaded every
// time the last window closes, and the buffers its libraries keep for life
// then look leaked from an unknown module, one set per window. Before any
// test runs, this opens one hidden window, marks every library then loaded as
// never to be unloaded (RTLD_NODELETE), and closes it again, so those
// buffers stay reachable. libdbus's buffer is suppressed by
// app/SystemLeakSuppressions.cpp.
#include "engine/platform/sdl/SdlVideo.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

namespace sf::test {
namespace {

int PinLibrary(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && info->dlpi_name[0] != '\0') {
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // leaves the handle open on purpose
  }
  return 0;
}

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
      dl_iterate_phdr(PinLibrary, nullptr);
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
  }
};

[[maybe_unused]] ::testing::Environment* const kGuard =
    ::testing::AddGlobalTestEnvironment(new DisplayDriverLeakGuard);

}  // namespace
}  // namespace sf::test
