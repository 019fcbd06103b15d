// The window's events as the game reads them: SDL events pushed onto the
// queue come out of the event source as InputEvents, in order, in drawable
// pixels with y up, and the focus, quit and resize callbacks fire.
#include "engine/platform/sdl/SdlEventSource.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"
#include "engine/platform/sdl/SdlKeyMap.h"
#include "tests/engine/sdl/SdlTestSupport.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One line per event, so a failure shows the whole sequence.
std::string Describe(const InputEvent& e) {
  // The tests compare these lines as text. A whole-number position prints without decimals, so a y
  // of 760 reads "760" and matches expectations built from ints.
  switch (e.type) {
    case InputEventType::PointerDown:
      return fmt::format("down {} ({}, {})", e.button, e.position.x, e.position.y);
    case InputEventType::PointerMove:
      return fmt::format("move ({}, {})", e.position.x, e.position.y);
    case InputEventType::PointerUp:
      return fmt::format("up {} ({}, {})", e.button, e.position.x, e.position.y);
    case InputEventType::TouchBegan:
      return fmt::format("touch began {} ({}, {})", e.fingerId, e.position.x, e.position.y);
    case InputEventType::TouchMoved:
      return fmt::format("touch moved {} ({}, {})", e.fingerId, e.position.x, e.position.y);
    case InputEventType::TouchEnded:
      return fmt::format("touch ended {} ({}, {})", e.fingerId, e.position.x, e.position.y);
    case InputEventType::TouchCanceled:
      return fmt::format("touch canceled {}", e.fingerId);
    case InputEventType::KeyDown:
      return fmt::format("key down {}", KeyName(e.key));
    case InputEventType::KeyUp:
      return fmt::format("key up {}", KeyName(e.key));
    case InputEventType::Text:
      return fmt::format("text '{}'", e.text);
    case InputEventType::FocusLost:
      return "focus lost";
  }
  // Reached only by a type with no case above; the "?" keeps such an event visible in the list,
  // where it breaks the match.
  return "?";
}

// Each test pushes raw SDL events, polls once or more, then compares the returned lines with the
// InputEvents it expects and `calls` with the callbacks it expects.
class SdlEventSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip returns from SetUp here and the test body does not run, so nothing touches the null
    // window and source.
    SF_SKIP_WITHOUT_DISPLAY();
    window = OpenHiddenWindow();
    ASSERT_NE(window, nullptr);
    source = std::make_unique<SdlEventSource>(*window, &pads);
    source->onFocus = [this](bool focus) { calls.push_back(focus ? "focus" : "blur"); };
    source->onQuit = [this] { calls.push_back("quit"); };
    source->onResize = [this](int w, int h) { calls.push_back(fmt::format("resize {}x{}", w, h)); };
    Poll();  // whatever opening the window queued
    // That first poll may also have fired callbacks, so the record is emptied and each test counts
    // from nothing.
    calls.clear();
  }

  // Each call starts with an empty list, so the result holds this poll's events alone. Callbacks
  // fire during the poll but land in `calls`, which keeps growing across polls; the order between
  // a callback and an event is therefore not visible here.
  std::vector<std::string> Poll() {
    std::vector<InputEvent> events;
    source->Poll(events);
    std::vector<std::string> lines;
    for (const InputEvent& e : events) lines.push_back(Describe(e));
    return lines;
  }

  std::uint32_t Id() const { return window->Id(); }
  // Read afresh on each call, because a resize changes the height that y is flipped against.
  int Height() const { return window->DrawableSize().height; }

  // Members are destroyed in reverse order, so the source goes before the window and the pads it
  // was given. Keep it declared after both.
  SdlGamepadHaptics pads;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlEventSource> source;
  std::vector<std::string> calls;
};

// SDL counts y down from the top and the game counts it up from the bottom: in a window 960 high,
// SDL's y 200 comes out as 960 - 200 = 760.
TEST_F(SdlEventSourceTest, MousePressMoveReleaseArriveInOrderWithYUp) {
  ASSERT_EQ(window->DrawableSize(), window->WindowSize()) << "these positions assume one pixel per point";
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  Push(MouseMotion(110, 210));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 210));
  // The top row maps to h itself, not h - 1, as positions are measured from the window's edges.
  Push(MouseMotion(0, 0));
  const int h = Height();
  EXPECT_THAT(Poll(),
              ElementsAre(fmt::format("down 0 (100, {})", h - 200), fmt::format("move (110, {})", h - 210),
                          fmt::format("up 0 (110, {})", h - 210), fmt::format("move (0, {})", h)));
  EXPECT_THAT(Poll(), IsEmpty()) << "a poll drains the queue";
}

TEST_F(SdlEventSourceTest, MouseButtonsGetTheGameNumbers) {
  struct Case {
    Uint8 sdl;
    int game;  // -1: not reported
  };
  // The game's numbers are not SDL's shifted by one: SDL numbers left, middle, right as 1, 2, 3,
  // while the game has right as 1 and middle as 2. The last row is one past SDL's last named
  // button and must give no event at all.
  const Case cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2},
                        {SDL_BUTTON_X1, 3},   {SDL_BUTTON_X2, 4},    {SDL_BUTTON_X2 + 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("SDL button {}", c.sdl));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, c.sdl, 10, 10));
    Push(MouseButton(SDL_MOUSEBUTTONUP, c.sdl, 10, 10));
    std::vector<std::string> events = Poll();
    if (c.game < 0) {
      EXPECT_THAT(events, IsEmpty());
    } else {
      ASSERT_EQ(events.size(), 2u);
      // Only the start is compared, as the position is not in question: "down 0 " is seven
      // characters and "up 0 " is five.
      EXPECT_EQ(events[0].substr(0, 7), fmt::format("down {} ", c.game));
      EXPECT_EQ(events[1].substr(0, 5), fmt::format("up {} ", c.game));
    }
  }
}

// SDL makes up mouse events from fingers (and, on some systems, fingers from
// the mouse); taking both would press every control twice.
TEST_F(SdlEventSourceTest, FingersArriveAsTouchesAndTheirMadeUpMouseEventsAreDropped) {
  const IntSize d = window->DrawableSize();
  // Finger positions are fractions of the window with y down, so 0.25 from the top becomes 0.75 of
  // the height from the bottom: 720 in a window 960 high.
  Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
  // SDL marks a mouse event made from a finger with SDL_TOUCH_MOUSEID. It sits at the finger's own
  // position, as a real one would, so only that mark tells it apart from a click.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, d.width / 2, d.height / 4, SDL_TOUCH_MOUSEID));
  Push(Finger(SDL_FINGERMOTION, 3, 0.75f, 0.5f));
  Push(MouseMotion(d.width * 3 / 4, d.height / 2, SDL_TOUCH_MOUSEID));
  Push(Finger(SDL_FINGERUP, 3, 0.75f, 0.5f));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, d.width * 3 / 4, d.height / 2, SDL_TOUCH_MOUSEID));
  // The opposite case: SDL_MOUSE_TOUCHID marks a finger made from the mouse, and it must leave no
  // line below.
  Push(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
  const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
  EXPECT_THAT(Poll(), ElementsAre(fmt::format("touch began 3 ({}, {})", 0.5f * w, 0.75f * h),
                                  fmt::format("touch moved 3 ({}, {})", 0.75f * w, 0.5f * h),
                                  fmt::format("touch ended 3 ({}, {})", 0.75f * w, 0.5f * h)));
}

TEST_F(SdlEventSourceTest, KeysAndTextArriveInOrder) {
  source->StartTextInput();
  ASSERT_TRUE(source->TextInputActive());
  Push(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
  // A letter has no Key of its own and arrives as Other; which letter was typed comes only from
  // the text event.
  Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
  Push(TextEvent("a"));
  Push(KeyEvent(SDL_KEYUP, SDLK_a));
  // A two-byte UTF-8 character has to come through whole.
  Push(TextEvent("h\xC3\xA9"));
  Push(KeyEvent(SDL_KEYUP, SDLK_LEFT));
  EXPECT_THAT(Poll(), ElementsAre("key down Left", "key down Other", "text 'a'", "key up Other",
                                  "text 'h\xC3\xA9'", "key up Left"));

  source->StopTextInput();
  EXPECT_FALSE(source->TextInputActive());
  // Push fails the test if SDL refuses the event, so the text missing below was dropped while
  // reading the queue, not while filling it.
  Push(TextEvent("x"));
  Push(KeyEvent(SDL_KEYDOWN, SDLK_x));
  EXPECT_THAT(Poll(), ElementsAre("key down Other")) << "no text while text input is off; keys still count";
  source->StartTextInput();  // SDL's desktop default, for the tests that follow
}

// Button 0 gets no "up" line: "focus lost" stands in for it. Its place between the two presses
// matters, since a release handled later would also drop the press of button 1.
TEST_F(SdlEventSourceTest, FocusLossReleasesInPlaceAndBothChangesCallBack) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
  Push(WindowEvent(Id(), SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(Id(), SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
  const int h = Height();
  EXPECT_THAT(Poll(), ElementsAre(fmt::format("down 0 (5, {})", h - 5), "focus lost",
                                  fmt::format("down 1 (5, {})", h - 5)));
  // Gaining focus shows up here only, as there is no InputEvent for it.
  EXPECT_THAT(calls, ElementsAre("blur", "focus"));
}

// Closing a window can bring both a close event and a quit event, so the two in one poll must give
// a single callback.
TEST_F(SdlEventSourceTest, CloseAndQuitAskToQuitOncePerPoll) {
  Push(WindowEvent(Id(), SDL_WINDOWEVENT_CLOSE));
  Push(Quit());
  EXPECT_THAT(Poll(), IsEmpty());
  EXPECT_THAT(calls, ElementsAre("quit"));

  Push(Quit());
  Poll();
  // `calls` was not cleared, so the list holds one entry from each of the two polls.
  EXPECT_THAT(calls, ElementsAre("quit", "quit")) << "a later request is a new one";
}

TEST_F(SdlEventSourceTest, WindowEventsOfAnotherWindowAreIgnored) {
  // Any id but this window's will do; each event below would fire a callback if the id were not
  // checked.
  const std::uint32_t other = Id() + 1000;
  Push(WindowEvent(other, SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(other, SDL_WINDOWEVENT_CLOSE));
  Push(WindowEvent(other, SDL_WINDOWEVENT_SIZE_CHANGED, 10, 10));
  EXPECT_THAT(Poll(), IsEmpty());
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SdlEventSourceTest, ResizeReportsTheDrawableAndLaterPositionsUseIt) {
  SDL_SetWindowSize(SDL_GetWindowFromID(Id()), 600, 800);
  Poll();
  const IntSize d = window->DrawableSize();
  ASSERT_EQ(d, (IntSize{600, 800})) << "one pixel per point under Xvfb";
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "resize 600x800");

  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
  // The top edge is now 800, so the flip uses the new height and not the one the window opened
  // with.
  EXPECT_THAT(Poll(), ElementsAre("down 0 (0, 800)"));
}

TEST_F(SdlEventSourceTest, PadsThatConnectReachTheHaptics) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Attaching the pad makes SDL queue an event, and it is this poll that hands it on to `pads`;
  // without it the count would stay at zero.
  Poll();
  EXPECT_EQ(pads.PadCount(), 1u);

  SDL_JoystickDetachVirtual(device);
  Poll();
  EXPECT_EQ(pads.PadCount(), 0u);
}

// Every key the game names has an SDL key; a new Key without one fails here.
TEST(SdlKeyMap, EveryNamedKeyHasAnSdlKey) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  // Several SDL keys may share one Key, as Escape and the back key do. The rows ending in Other
  // check that unnamed keys, such as the keypad's 4, are not taken for a named one.
  const Case cases[] = {
      {SDLK_ESCAPE, Key::Escape},   {SDLK_AC_BACK, Key::Escape},      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},
      {SDLK_SPACE, Key::Space},     {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},         {SDLK_DELETE, Key::Delete},       {SDLK_a, Key::Other},
      {SDLK_F1, Key::Other},        {SDLK_KP_4, Key::Other},          {SDLK_UNKNOWN, Key::Other}};
  std::vector<bool> covered(kKeyCount, false);
  for (const Case& c : cases) {
    EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    // Marks the key the row expects, even if the check above failed, so the loop below reports
    // only keys that have no row here.
    covered[static_cast<std::size_t>(c.key)] = true;
  }
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    EXPECT_TRUE(covered[k]) << KeyName(static_cast<Key>(k)) << " has no SDL key in the map";
  }
}

}  // namespace
}  // namespace sf::test
