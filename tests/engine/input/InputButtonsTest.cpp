// Per-frame Down/Held/Up for mouse buttons and keys, pointer position, text,
// screen size and the release of everything on focus loss.
#include "InputTestFrames.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <string>

namespace sf::test {
namespace {

// `down`, `held` and `up` are the answers expected right after the frame that carries `presses`.
// `held` is checked again after an empty frame, so it must be the state the last event leaves
// behind.
struct ButtonCase {
  const char* name;
  bool heldBefore;
  std::string presses;  // this frame's events in order: 'd' down, 'u' up
  bool down, held, up;
};

// Down and Up report edges inside the frame, Held the state at its end. "ud" on a held button
// gives an up edge, then a down edge, and ends pressed, so all three are true. "d" on a held
// button is no edge, so Down is false.
const ButtonCase kButtonCases[] = {
    {"PressOnly", false, "d", true, true, false},
    {"PressAndReleaseInOneFrame", false, "du", true, false, true},
    {"ReleaseOnly", true, "u", false, false, true},
    {"ReleaseAndPressAgain", true, "ud", true, true, true},
    {"HeldWithNoEvents", true, "", false, true, false},
    {"ReleaseWithoutPress", false, "u", false, false, false},
    {"RepeatedPressWhileHeld", true, "d", false, true, false},
    {"DoubleTapInOneFrame", false, "dudu", true, false, true},
};

// GoogleTest calls this to show the row's name in failures instead of a dump of the struct's
// bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonFrames : public InputFrames, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  // Runs the case twice over: as the primary mouse button and as the Escape key.
  template <class MakeDown, class MakeUp>
  void RunCase(MakeDown makeDown, MakeUp makeUp) {
    const ButtonCase& c = GetParam();
    // The earlier press needs a frame of its own: in the tested frame its edge would make Down
    // true for the "u" row, which expects false.
    if (c.heldBefore) Frame({makeDown()});
    std::vector<InputEvent> events;
    for (char p : c.presses) events.push_back(p == 'd' ? makeDown() : makeUp());
    // Runs even with no events: HeldWithNoEvents needs this second frame to clear the Down left by
    // the first.
    Frame(events);
  }
};

TEST_P(ButtonFrames, MouseButton) {
  RunCase([] { return InputEvent::PointerDown({5, 5}); }, [] { return InputEvent::PointerUp({5, 5}); });
  const ButtonCase& c = GetParam();
  EXPECT_EQ(input.GetMouseButtonDown(0), c.down);
  EXPECT_EQ(input.GetMouseButton(0), c.held);
  EXPECT_EQ(input.GetMouseButtonUp(0), c.up);
  EXPECT_FALSE(input.GetMouseButton(1)) << "only the primary button was used";

  Frame();  // the next, empty frame keeps only the held state
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetMouseButton(0), c.held);
}

TEST_P(ButtonFrames, Key) {
  RunCase([] { return InputEvent::KeyDown(Key::Escape); }, [] { return InputEvent::KeyUp(Key::Escape); });
  const ButtonCase& c = GetParam();
  EXPECT_EQ(input.GetKeyDown(Key::Escape), c.down);
  EXPECT_EQ(input.GetKey(Key::Escape), c.held);
  EXPECT_EQ(input.GetKeyUp(Key::Escape), c.up);
  EXPECT_FALSE(input.GetKey(Key::Return));

  Frame();
  EXPECT_FALSE(input.GetKeyDown(Key::Escape));
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
  EXPECT_EQ(input.GetKey(Key::Escape), c.held);
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and needs them unique,
// so new rows must be named that way.
INSTANTIATE_TEST_SUITE_P(Input, ButtonFrames, ::testing::ValuesIn(kButtonCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

using InputPointer = InputFrames;

TEST_F(InputPointer, MoveWithoutPressChangesOnlyThePosition) {
  Frame({InputEvent::PointerMove({12, 34})});
  EXPECT_EQ(input.MousePosition(), Vec2(12, 34));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(InputPointer, PositionIsTheLastEventsOfTheFrame) {
  Frame({InputEvent::PointerDown({1, 1}), InputEvent::PointerMove({2, 3}), InputEvent::PointerUp({4, 5})});
  EXPECT_EQ(input.MousePosition(), Vec2(4, 5));
  Frame();
  EXPECT_EQ(input.MousePosition(), Vec2(4, 5)) << "the pointer stays where it was left";
}

TEST_F(InputPointer, ButtonsAreTrackedApartAndUnknownOnesAreIgnored) {
  // The presses of buttons 9 and -1 must not spill over into button 0.
  Frame({InputEvent::PointerDown({0, 0}, 1), InputEvent::PointerDown({0, 0}, 9),
         InputEvent::PointerDown({0, 0}, -1)});
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButton(0));
  for (int button : {-1, Input::kMouseButtonCount, 9}) {
    EXPECT_FALSE(input.GetMouseButtonDown(button)) << button;
    EXPECT_FALSE(input.GetMouseButton(button)) << button;
  }
}

TEST_F(InputPointer, TextIsGatheredPerFrame) {
  Frame({InputEvent::Text("Zo"), InputEvent::KeyDown(Key::Other), InputEvent::Text("\xC3\xAB")});
  EXPECT_EQ(input.TextThisFrame(), "Zo\xC3\xAB");
  Frame();
  EXPECT_EQ(input.TextThisFrame(), "");
}

TEST_F(InputPointer, ViewportPointIsAFractionOfTheScreen) {
  EXPECT_EQ(input.ScreenSize(), Input::kDefaultScreenSize);
  input.SetScreenSize(1080, 1920);
  // Each axis is divided by its own screen dimension: 270 / 1080 = 0.25 and 192 / 1920 = 0.1.
  EXPECT_EQ(input.ViewportPoint({270, 192}), Vec2(0.25f, 0.1f));
  EXPECT_EQ(input.ViewportPoint({1080, 1920}), Vec2(1, 1));
  EXPECT_EQ(input.ViewportPoint({-540, 0}), Vec2(-0.5f, 0)) << "off-screen points are not clamped";
}

TEST_F(InputPointer, ScreenSizeThatIsNotPositiveIsRefused) {
  input.SetScreenSize(800, 600);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN compares false with everything and infinity is above zero, so a plain `<= 0` check would
  // let both through.
  for (auto [w, h] : {std::pair{0.f, 600.f}, {800.f, 0.f}, {-1.f, 5.f}, {nan, 600.f}, {800.f, inf}}) {
    // A new capture for each size, so a message about an earlier pair cannot satisfy the check.
    LogCapture log;
    input.SetScreenSize(w, h);
    EXPECT_EQ(input.ScreenSize(), Vec2(800, 600)) << w << "x" << h;
    EXPECT_TRUE(log.Contains("Input: ignoring screen size")) << w << "x" << h;
    EXPECT_TRUE(std::isfinite(input.ViewportPoint({400, 300}).x));
  }
}

using InputFocusLoss = InputFrames;

TEST_F(InputFocusLoss, ReleaseAllEndsEverythingHeldInTheNextFrame) {
  Frame({InputEvent::PointerDown({10, 10}), InputEvent::KeyDown(Key::Left),
         InputEvent::TouchBegan(7, {50, 60})});
  Frame();
  // The release waits for the next BeginFrame, so code still reading this frame gets consistent
  // answers.
  input.ReleaseAll();
  EXPECT_TRUE(input.GetMouseButton(0)) << "this frame's answers do not change after the fact";

  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetKeyUp(Key::Left));
  EXPECT_FALSE(input.GetKey(Key::Left));
  // The count has to be asserted first: GetTouch past the end also answers Canceled, so the phase
  // check alone would pass with no touch at all.
  ASSERT_EQ(input.TouchCount(), 1u);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);

  Frame();
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.TouchCount(), 0u);
}

TEST_F(InputFocusLoss, ReleaseAllComesBeforeTheNextFramesEvents) {
  Frame({InputEvent::PointerDown({10, 10})});
  input.ReleaseAll();
  // The pending release is applied first, giving an up edge, then this press gives a down edge and
  // leaves the button held. In the opposite order the press would be a repeat on a held button and
  // the release would leave it up.
  Frame({InputEvent::PointerDown({20, 20})});  // the player clicks back into the window
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
}

// Unlike ReleaseAll, the event acts in the current frame and in sequence: the button and Space
// pressed before it are let go, while Tab pressed after it stays down.
TEST_F(InputFocusLoss, FocusLostEventReleasesAtItsPlaceInTheFrame) {
  Frame({InputEvent::PointerDown({10, 10}), InputEvent::KeyDown(Key::Space), InputEvent::FocusLost(),
         InputEvent::KeyDown(Key::Tab)});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetKey(Key::Space));
  EXPECT_TRUE(input.GetKey(Key::Tab)) << "a key pressed after the loss is held";
}

}  // namespace
}  // namespace sf::test
