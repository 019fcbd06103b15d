// The scripted source: which events land in which frame.
#include "InputTestFrames.h"
#include "tests/support/CaseName.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

namespace sf::test {
namespace {

/// A frame's events in a compact form, e.g. "down(0,0) move(25,10) up(100,40)".
std::string Describe(const std::vector<InputEvent>& events) {
  std::vector<std::string> words;
  for (const InputEvent& e : events) {
    // The casts drop fractions, so these strings suit whole coordinates only; a position of 33.3
    // would read as 33.
    int x = static_cast<int>(e.position.x), y = static_cast<int>(e.position.y);
    // There is no default case: a type not listed here would add no word and its event would be
    // missing from the text.
    switch (e.type) {
      case InputEventType::PointerDown:
        words.push_back(fmt::format("down({},{})", x, y));
        break;
      case InputEventType::PointerMove:
        words.push_back(fmt::format("move({},{})", x, y));
        break;
      case InputEventType::PointerUp:
        words.push_back(fmt::format("up({},{})", x, y));
        break;
      case InputEventType::TouchBegan:
        words.push_back(fmt::format("began{}({},{})", e.fingerId, x, y));
        break;
      case InputEventType::TouchMoved:
        words.push_back(fmt::format("moved{}({},{})", e.fingerId, x, y));
        break;
      case InputEventType::TouchEnded:
        words.push_back(fmt::format("ended{}({},{})", e.fingerId, x, y));
        break;
      case InputEventType::TouchCanceled:
        // Leaves out the position, so a comparison of these strings does not check where a touch
        // was canceled.
        words.push_back(fmt::format("canceled{}", e.fingerId));
        break;
      case InputEventType::KeyDown:
        words.push_back(fmt::format("keydown:{}", KeyName(e.key)));
        break;
      case InputEventType::KeyUp:
        words.push_back(fmt::format("keyup:{}", KeyName(e.key)));
        break;
      case InputEventType::Text:
        words.push_back(fmt::format("text:{}", e.text));
        break;
      case InputEventType::FocusLost:
        words.push_back("focuslost");
        break;
    }
  }
  return fmt::format("{}", fmt::join(words, " "));
}

/// Polls the script until it is done, one string per frame.
std::vector<std::string> Drain(ScriptedInput& script) {
  std::vector<std::string> frames;
  // Pending counts frames, not events, and each Poll must use one up for this loop to end.
  while (script.Pending() > 0) {
    // Poll appends to the vector it is given, so each frame needs an empty one. An idle frame then
    // becomes an empty string in the result.
    std::vector<InputEvent> events;
    script.Poll(events);
    frames.push_back(Describe(events));
  }
  return frames;
}

using Frames = std::vector<std::string>;

TEST(ScriptedInput, EachCallTakesTheNextFreeFrame) {
  ScriptedInput script;
  // Idle takes two frames and the other six calls one each, eight in total. Tap and KeyPress put
  // both of their events in one frame, and Release reuses the last position, (3, 4).
  script.Press({1, 2}).MoveTo({3, 4}).Idle(2).Release().Tap({7, 8}).KeyPress(Key::Escape).Text("hi");
  EXPECT_EQ(script.Pending(), 8u);
  EXPECT_EQ(Drain(script), (Frames{"down(1,2)", "move(3,4)", "", "", "up(3,4)", "down(7,8) up(7,8)",
                                   "keydown:Escape keyup:Escape", "text:hi"}));
  std::vector<InputEvent> after;
  script.Poll(after);
  EXPECT_TRUE(after.empty()) << "a finished script delivers nothing";
}

// `frames` is the number of moves; the press and the release add a frame each, so `expected` has
// `frames` + 2 entries.
struct DragCase {
  const char* name;
  std::size_t frames;
  Frames expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.frames << " frames"; }

class ScriptedDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(ScriptedDrag, MovesAreEvenlySpacedAndReleaseFollowsTheLastMove) {
  ScriptedInput script;
  script.Drag({0, 0}, {100, 40}, GetParam().frames);
  EXPECT_EQ(Drain(script), GetParam().expected);
}

// Move i of n lies at i/n of the way: with four moves to (100, 40) the first is at (25, 10). With
// no moves the release still lands on the target.
INSTANTIATE_TEST_SUITE_P(Input, ScriptedDrag,
                         ::testing::Values(DragCase{"FourFrames",
                                                    4,
                                                    {"down(0,0)", "move(25,10)", "move(50,20)", "move(75,30)",
                                                     "move(100,40)", "up(100,40)"}},
                                           DragCase{
                                               "OneFrame", 1, {"down(0,0)", "move(100,40)", "up(100,40)"}},
                                           DragCase{"NoFrames", 0, {"down(0,0)", "up(100,40)"}}),
                         CaseName());

TEST(ScriptedInput, DragEndsExactlyOnTheTarget) {
  ScriptedInput script;
  // A third has no exact binary form, so adding up rounded steps could miss the target; the last
  // move and the release must both be at (1, 1).
  script.Drag({0, 0}, {1, 1}, 3);
  std::vector<InputEvent> events;
  // Five polls gather the press, three moves and the release in one vector, so indices 3 and 4 are
  // the last move and the release.
  for (int i = 0; i < 5; ++i) script.Poll(events);
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[3].position, Vec2(1, 1));
  EXPECT_EQ(events[4].position, Vec2(1, 1));
}

TEST(ScriptedInput, AtJoinsAFrameThatIsAlreadyScheduled) {
  ScriptedInput script;
  script.TouchBegin(1, {10, 10}).TouchMove(1, {20, 10}).TouchEnd(1, {30, 10});
  // Frame 1 already holds finger 1's move; the new event is added after it, and frames 0 and 2
  // stay as they were.
  script.At(1).TouchBegin(2, {90, 90});  // a second finger lands while the first moves
  // Frames 0 to 2 are taken, so reaching index 5 leaves 3 and 4 empty.
  script.At(5).LoseFocus();              // past the end: the gap is idle
  script.TouchCancel(3, {0, 0});         // then back to the next free frame
  EXPECT_EQ(Drain(script), (Frames{"began1(10,10)", "moved1(20,10) began2(90,90)", "ended1(30,10)", "", "",
                                   "focuslost", "canceled3"}));
}

TEST(ScriptedInput, FramesCountFromTheNextPoll) {
  ScriptedInput script;
  script.Idle(3);
  std::vector<InputEvent> ignored;
  script.Poll(ignored);
  // One of the three idle frames has been polled, so index 0 now means the first of the two that
  // remain.
  script.At(0).KeyPress(Key::Return);
  EXPECT_EQ(Drain(script), (Frames{"keydown:Return keyup:Return", ""}));
}

TEST(ScriptedInput, ClearForgetsTheScript) {
  ScriptedInput script;
  // A tap at index 4 also creates the four idle frames before it, and Clear has to drop those too.
  script.At(4).Tap({1, 1});
  script.Clear();
  EXPECT_EQ(script.Pending(), 0u);
  script.Press({2, 2});
  EXPECT_EQ(Drain(script), (Frames{"down(2,2)"})) << "Clear also drops a pending At";
}

TEST(Key, NamesRoundTrip) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    Key key = static_cast<Key>(i);
    // Starts as Other so that a ParseKey that reports success without writing its result fails the
    // comparison for the remaining keys.
    Key parsed = Key::Other;
    ASSERT_TRUE(ParseKey(KeyName(key), parsed)) << KeyName(key);
    EXPECT_EQ(parsed, key);
  }
  // A failed parse must leave its output alone, which lets callers keep a default there.
  Key untouched = Key::Space;
  EXPECT_FALSE(ParseKey("escape", untouched)) << "names are case-sensitive";
  EXPECT_FALSE(ParseKey("", untouched));
  EXPECT_EQ(untouched, Key::Space);
}

}  // namespace
}  // namespace sf::test
