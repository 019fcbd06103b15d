// The game window: a hidden portrait window with a GL 3.3 core context,
// windows opening one after another and side by side, bad sizes and icons,
// and the quiet answer when there is no display.
#include "engine/core/Log.h"
#include "tests/engine/sdl/SdlTestSupport.h"

#include <SDL_opengl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sf::test {
namespace {

using ::testing::HasSubstr;

// The value starts at -1, so a failed query also falls short of the minimums its callers check.
int GlAttribute(SDL_GLattr attr) {
  int value = -1;
  EXPECT_EQ(SDL_GL_GetAttribute(attr, &value), 0) << SDL_GetError();
  return value;
}

TEST(SdlWindow, HiddenPortraitWindowGetsA33CoreContext) {
  SF_SKIP_WITHOUT_DISPLAY();
  auto window = OpenHiddenWindow();
  ASSERT_NE(window, nullptr);

  // Asked of the driver itself, not of what the window layer requested.
  using GetStringFn = const GLubyte*(APIENTRY*)(GLenum);
  // The function is looked up at run time, and calling it needs a current GL context, which
  // opening the window has left in place. Both the pointer and the string are checked for null
  // before use.
  auto getString = reinterpret_cast<GetStringFn>(SdlWindow::GlProcAddress("glGetString"));
  ASSERT_NE(getString, nullptr);
  const char* version = reinterpret_cast<const char*>(getString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  int major = 0, minor = 0;
  // Reads only the leading numbers: "4.6 (Core Profile)" gives 4 and 6, and the rest is ignored.
  ASSERT_EQ(std::sscanf(version, "%d.%d", &major, &minor), 2) << version;
  // A driver may give a newer context than the 3.3 needed, so 4.1 passes although its minor number
  // is below 3.
  EXPECT_TRUE(major > 3 || (major == 3 && minor >= 3)) << version;
  EXPECT_TRUE(window->ContextVersion().core);
  EXPECT_EQ(window->ContextVersion().major, major);
  EXPECT_EQ(window->ContextVersion().minor, minor);
  // Lower bounds, since a driver may pick a format with more bits than requested.
  EXPECT_GE(GlAttribute(SDL_GL_DEPTH_SIZE), 24);
  EXPECT_GE(GlAttribute(SDL_GL_STENCIL_SIZE), 8);
  EXPECT_EQ(GlAttribute(SDL_GL_DOUBLEBUFFER), 1);

  EXPECT_EQ(window->WindowSize(), (IntSize{540, 960}));
  const IntSize drawable = window->DrawableSize();
  // On a high-DPI screen the drawable has more pixels than the window has points, so only the
  // window size is compared exactly.
  EXPECT_GE(drawable.width, 540);
  EXPECT_GE(drawable.height, 960);

  SDL_Window* native = SDL_GetWindowFromID(window->Id());
  ASSERT_NE(native, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(native), "Spinfall");
  EXPECT_TRUE(SDL_GetWindowFlags(native) & SDL_WINDOW_RESIZABLE);
  EXPECT_TRUE(SDL_GetWindowFlags(native) & SDL_WINDOW_HIDDEN);
  window->SetTitle("Spinfall - test");
  EXPECT_STREQ(SDL_GetWindowTitle(native), "Spinfall - test");
  window->Swap();
}

TEST(SdlWindow, WindowsOpenOneAfterAnotherAndSideBySide) {
  SF_SKIP_WITHOUT_DISPLAY();
  // Each round's window is destroyed at the end of the loop body, so the second opens after SDL
  // video has been shut down once.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto window = OpenHiddenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->DrawableSize().Empty());
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the last window gives SDL video back";

  WindowOptions fixed = HiddenWindow();
  fixed.resizable = false;
  fixed.width = 320;
  fixed.height = 240;
  auto first = OpenHiddenWindow();
  auto second = OpenHiddenWindow(fixed);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first->Id(), second->Id());
  EXPECT_EQ(second->WindowSize(), (IntSize{320, 240}));
  EXPECT_FALSE(SDL_GetWindowFlags(SDL_GetWindowFromID(second->Id())) & SDL_WINDOW_RESIZABLE);
  // Opening the second window made its context current, so this has to switch back to the first.
  EXPECT_TRUE(first->MakeCurrent());
  second.reset();
  EXPECT_EQ(first->WindowSize(), (IntSize{540, 960})) << "closing one window leaves the other working";
  EXPECT_TRUE(first->MakeCurrent());
  // Closed by hand, as the check below needs the last window gone before the test ends.
  first.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// There is no display skip here: the size has to be refused before a display is needed, or the
// expected message would not appear on a machine without one.
TEST(SdlWindow, RefusesASizeThatIsNotPositive) {
  const IntSize sizes[] = {{0, 960}, {540, 0}, {-540, 960}};
  for (IntSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    WindowOptions options = HiddenWindow();
    options.width = size.width;
    options.height = size.height;
    std::string error;
    EXPECT_EQ(SdlWindow::Create(options, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("is not positive"));

    // Starts after the first refusal, so it holds only what the call without an error string logs.
    LogCapture log;
    EXPECT_EQ(SdlWindow::Create(options, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Window: window size")) << "with nowhere to put the reason it is logged";
  }
}

TEST(SdlWindow, IconMustBeAWholeRgbaPicture) {
  SF_SKIP_WITHOUT_DISPLAY();
  auto window = OpenHiddenWindow();
  ASSERT_NE(window, nullptr);
  Image icon(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) icon.Set(x, y, Color{1, 0.5f, 0, 1});
  }
  EXPECT_TRUE(window->SetIcon(icon));

  LogCapture log;
  Image shortRows = icon;
  // Drops one pixel's four values while width and height still say 32 by 32, so anyone trusting
  // the size would read past the end.
  shortRows.rgba.resize(shortRows.rgba.size() - 4);
  EXPECT_FALSE(window->SetIcon(shortRows));
  EXPECT_FALSE(window->SetIcon(Image{}));
  // One line for each refused icon; the accepted one came before the capture began.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("icon ignored"));
}

// Runs in a fresh copy of this program, so SdlVideoAvailable checks anew.
struct DisplaylessCase {
  const char* name;
  const char* videoDriver;  // SDL_VIDEODRIVER, or null
  // Expected both of SdlVideoAvailable and of opening a window.
  bool available;
};

void PrintTo(const DisplaylessCase& c, std::ostream* os) { *os << c.name; }

class SdlVideoWithoutDisplay : public ::testing::TestWithParam<DisplaylessCase> {};

TEST_P(SdlVideoWithoutDisplay, AnswersQuietlyOnce) {
  // The "threadsafe" style starts the program again for the check instead of only forking, so no
  // answer cached by earlier tests is inherited.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const DisplaylessCase c = GetParam();
  auto check = [&c] {
    // These changes happen in the child process alone, so the tests that follow keep their
    // display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (c.videoDriver) {
      setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
    } else {
      // The surrounding environment may name a driver itself, which would spoil the case where SDL
      // chooses.
      unsetenv("SDL_VIDEODRIVER");
    }
    LogCapture log;
    const bool first = SdlVideoAvailable();
    // The second answer must match the first and, by the line count below, add nothing to the log.
    const bool second = SdlVideoAvailable();
    std::string error;
    const bool opened = SdlWindow::Create(HiddenWindow(), &error) != nullptr;
    // One line either way: the GL line of the window, or the debug line of the refusal.
    const std::size_t expectedLines = 1;
    // The error text matters only for a refusal.
    const bool ok = first == c.available && second == first && opened == c.available &&
                    (c.available || error.find("no display") != std::string::npos) &&
                    log.Lines().size() == expectedLines;
    // The parent accepts any output, so this line decides nothing; it is there to show which
    // condition failed.
    std::fprintf(stderr, "available=%d opened=%d lines=%zu error=%s\n", first, opened, log.Lines().size(),
                 error.c_str());
    _exit(ok ? 0 : 1);  // skips exit-time leak checks of the display drivers
  };
  EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

// The offscreen driver needs no display server, so that case succeeds with both display variables
// unset. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Drivers, SdlVideoWithoutDisplay,
                         ::testing::Values(DisplaylessCase{"SdlPicksItsOwnDriver", nullptr, false},
                                           DisplaylessCase{"DeveloperAsksForOffscreen", "offscreen", true}),
                         [](const ::testing::TestParamInfo<DisplaylessCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace sf::test
