// Touch phases frame by frame: the Began/Ended timing a press-and-release
// reader needs, deltas, the pointer following the first finger, multi-touch
// off, and cancellation on focus loss.
#include "InputTestFrames.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

namespace sf::test {
namespace {

// Folds the touch list into one string, so a single comparison checks the count, the order, the
// finger ids and the phases together.
class InputTouch : public InputFrames {
 protected:
  /// The reported touches as "finger:phase" words, e.g. "1:Began 2:Moved".
  std::string Reported() const {
    // Indexed by the numeric value of TouchPhase, so the names must stay in the order of its
    // enumerators.
    static const char* kPhase[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> words;
    for (std::size_t i = 0; i < input.TouchCount(); ++i) {
      Touch t = input.GetTouch(i);
      words.push_back(fmt::format("{}:{}", t.fingerId, kPhase[static_cast<int>(t.phase)]));
    }
    return fmt::format("{}", fmt::join(words, " "));
  }
};

TEST_F(InputTouch, LifecycleWithPositionsAndDeltas) {
  Frame({InputEvent::TouchBegan(1, {100, 200})});
  EXPECT_EQ(Reported(), "1:Began");
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));

  Frame();
  EXPECT_EQ(Reported(), "1:Stationary");

  // Two moves merge into one report: the position is the last one, and the delta runs from the
  // previous frame's (100, 200) to (130, 210), which is (30, 10).
  Frame({InputEvent::TouchMoved(1, {110, 190}), InputEvent::TouchMoved(1, {130, 210})});
  EXPECT_EQ(Reported(), "1:Moved");
  EXPECT_EQ(input.GetTouch(0).position, Vec2(130, 210));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(30, 10)) << "delta is the whole frame's travel";

  Frame({InputEvent::TouchMoved(1, {130, 210})});
  EXPECT_EQ(Reported(), "1:Stationary") << "a move to the same spot is no travel";

  // A lift can carry travel of its own: (140, 215) minus the last position (130, 210) is (10, 5).
  Frame({InputEvent::TouchEnded(1, {140, 215})});
  EXPECT_EQ(Reported(), "1:Ended");
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(10, 5));

  Frame();
  EXPECT_EQ(Reported(), "");
}

// Event sequences that all happen inside one frame, and what each later frame reports.
struct OneFrameCase {
  const char* name;
  bool downBefore;  // finger 1 was already down in an earlier frame
  std::vector<InputEvent> events;
  // Entry 0 belongs to the frame that receives `events`; each later entry is read after one more
  // empty frame.
  std::vector<std::string> frames;  // Reported() for this frame and the following ones
};

void PrintTo(const OneFrameCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because InputTouch already derives from ::testing::Test; TestWithParam
// would bring in a second copy of that base.
class InputTouchOneFrame : public InputTouch, public ::testing::WithParamInterface<OneFrameCase> {};

TEST_P(InputTouchOneFrame, EveryPhaseIsSeenInOrder) {
  const OneFrameCase& c = GetParam();
  if (c.downBefore) Frame({InputEvent::TouchBegan(1, {0, 0})});
  Frame(c.events);
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    // Frame 0 has already run with the case's events, so only the later entries need an empty
    // frame.
    if (i > 0) Frame();
    EXPECT_EQ(Reported(), c.frames[i]) << "frame " << i;
  }
}

// A finger shows one phase per frame, so further changes wait their turn: the four events of
// TwoQuickTaps take four frames to report. The wait is per finger, which is why finger 2 in
// OnlyTheHeldBackFingerWaits begins at once while finger 1's lift is held back.
const OneFrameCase kOneFrameCases[] = {
    {"BeganAndEnded",
     false,
     {InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchEnded(1, {10, 10})},
     {"1:Began", "1:Ended", ""}},
    {"BeganAndCanceled",
     false,
     {InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchCanceled(1, {10, 10})},
     {"1:Began", "1:Canceled", ""}},
    {"LiftedAndDownAgain",
     true,
     {InputEvent::TouchEnded(1, {0, 0}), InputEvent::TouchBegan(1, {5, 5})},
     {"1:Ended", "1:Began", "1:Stationary"}},
    {"TwoQuickTaps",
     false,
     {InputEvent::TouchBegan(1, {0, 0}), InputEvent::TouchEnded(1, {0, 0}), InputEvent::TouchBegan(1, {0, 0}),
      InputEvent::TouchEnded(1, {0, 0})},
     {"1:Began", "1:Ended", "1:Began", "1:Ended", ""}},
    {"OnlyTheHeldBackFingerWaits",
     false,
     {InputEvent::TouchBegan(1, {0, 0}), InputEvent::TouchEnded(1, {0, 0}),
      InputEvent::TouchBegan(2, {9, 9})},
     {"1:Began 2:Began", "1:Ended 2:Stationary", "2:Stationary"}},
    {"EventsForFingersThatAreNotDownAreDropped",
     false,
     {InputEvent::TouchMoved(4, {1, 1}), InputEvent::TouchEnded(5, {1, 1}),
      InputEvent::TouchCanceled(6, {1, 1})},
     {"", ""}},
};

INSTANTIATE_TEST_SUITE_P(Input, InputTouchOneFrame, ::testing::ValuesIn(kOneFrameCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(InputTouch, HeldBackLiftKeepsItsPositionAndTravel) {
  // The move is absorbed into the Began, which reports (20, 20) with no delta. The lift waits a
  // frame and brings its own travel: (35, 25) minus (20, 20) is (15, 5).
  Frame({InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchMoved(1, {20, 20}),
         InputEvent::TouchEnded(1, {35, 25})});
  ASSERT_EQ(Reported(), "1:Began");
  EXPECT_EQ(input.GetTouch(0).position, Vec2(20, 20));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
  Frame();
  ASSERT_EQ(Reported(), "1:Ended");
  EXPECT_EQ(input.GetTouch(0).position, Vec2(35, 25));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(15, 5));
}

TEST_F(InputTouch, PointerFollowsTheFirstFinger) {
  Frame({InputEvent::PointerMove({1, 1}), InputEvent::TouchBegan(1, {100, 100}),
         InputEvent::TouchBegan(2, {300, 300})});
  EXPECT_EQ(input.MousePosition(), Vec2(100, 100));
  Frame({InputEvent::TouchMoved(2, {310, 310}), InputEvent::TouchMoved(1, {120, 90})});
  EXPECT_EQ(input.MousePosition(), Vec2(120, 90));
  EXPECT_FALSE(input.GetMouseButton(0)) << "touches do not press the mouse button";

  Frame({InputEvent::TouchEnded(1, {125, 95})});
  EXPECT_EQ(input.MousePosition(), Vec2(125, 95));
  // Finger 1 was still listed in the frame of its lift. Now it is gone, finger 2 moves up to index
  // 0, and the pointer jumps to it without a new event.
  Frame();
  EXPECT_EQ(Reported(), "2:Stationary");
  EXPECT_EQ(input.MousePosition(), Vec2(310, 310)) << "the remaining finger is now the first";
  Frame({InputEvent::TouchEnded(2, {320, 320})});
  Frame();
  EXPECT_EQ(input.MousePosition(), Vec2(320, 320)) << "the pointer stays where the last finger lifted";
}

TEST_F(InputTouch, OutOfRangeTouchIsEmpty) {
  Frame({InputEvent::TouchBegan(3, {1, 1})});
  // One finger is down, so index 1 is just past the end. The id of -1 is what tells this empty
  // touch from a real canceled one.
  Touch none = input.GetTouch(1);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);
}

class InputSingleTouch : public InputTouch {
 protected:
  // Switched off before the first frame, so no finger is down yet when the single-touch rule
  // starts to apply.
  void SetUp() override { input.SetMultiTouchEnabled(false); }
};

TEST_F(InputSingleTouch, OtherFingersAreIgnoredUntilTheyLift) {
  Frame({InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchBegan(2, {500, 500})});
  EXPECT_EQ(Reported(), "1:Began");
  Frame({InputEvent::TouchMoved(2, {600, 600})});
  EXPECT_EQ(Reported(), "1:Stationary");
  EXPECT_EQ(input.MousePosition(), Vec2(10, 10)) << "an ignored finger does not move the pointer";

  Frame({InputEvent::TouchEnded(1, {10, 10})});
  EXPECT_EQ(Reported(), "1:Ended");
  // Finger 1 has left the list, yet finger 2 is not promoted in its place: a finger ignored at its
  // touch-down stays ignored until its own lift.
  Frame({InputEvent::TouchMoved(2, {650, 650})});
  EXPECT_EQ(Reported(), "") << "finger 2 went down while 1 was reported: still ignored";

  Frame({InputEvent::TouchEnded(2, {650, 650}), InputEvent::TouchBegan(3, {40, 40})});
  EXPECT_EQ(Reported(), "3:Began") << "once the ignored finger lifts, a new one is reported";
}

TEST_F(InputSingleTouch, FingerDownInTheFrameTheFirstLiftsStartsNextFrame) {
  Frame({InputEvent::TouchBegan(1, {10, 10})});
  // Finger 2 lands after the lift in event order, so it is not ignored as it would be while finger
  // 1 was down. Finger 1's Ended still fills this frame, so finger 2's Began comes one frame
  // later.
  Frame({InputEvent::TouchEnded(1, {10, 10}), InputEvent::TouchBegan(2, {80, 80})});
  EXPECT_EQ(Reported(), "1:Ended");
  Frame();
  EXPECT_EQ(Reported(), "2:Began");
  EXPECT_EQ(input.MousePosition(), Vec2(80, 80));
}

TEST_F(InputTouch, TurningMultiTouchOffKeepsOnlyTheFirstFinger) {
  Frame({InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchBegan(2, {20, 20})});
  // Takes effect at once, between frames: finger 2 vanishes from the list without reporting Ended
  // or Canceled.
  input.SetMultiTouchEnabled(false);
  EXPECT_EQ(Reported(), "1:Began");
  Frame({InputEvent::TouchMoved(2, {30, 30})});
  EXPECT_EQ(Reported(), "1:Stationary");
  // Turning it back on does not revive finger 2; only fingers that land from now on, such as
  // finger 5, are added.
  input.SetMultiTouchEnabled(true);
  Frame({InputEvent::TouchBegan(5, {1, 1})});
  EXPECT_EQ(Reported(), "1:Stationary 5:Began");
}

TEST_F(InputTouch, FocusLossCancelsEveryFingerWithoutLosingABegan) {
  Frame({InputEvent::TouchBegan(1, {10, 10})});
  // Finger 1 began in an earlier frame and can report Canceled immediately. Finger 2 must show its
  // Began first, so its cancel follows in the next frame.
  Frame({InputEvent::TouchBegan(2, {20, 20}), InputEvent::FocusLost()});
  EXPECT_EQ(Reported(), "1:Canceled 2:Began");
  Frame();
  EXPECT_EQ(Reported(), "2:Canceled");
  Frame({InputEvent::TouchMoved(2, {25, 25})});
  EXPECT_EQ(Reported(), "") << "nothing sticks after the loss";
}

TEST_F(InputTouch, FocusLossAlsoCancelsAFingerStillWaitingToStart) {
  Frame({InputEvent::TouchBegan(1, {10, 10})});
  // Three changes for one finger spread over three frames: Ended, Began, Canceled. The waiting
  // Began is still reported after the loss, and the cancel queued behind it keeps the finger from
  // staying down.
  Frame({InputEvent::TouchEnded(1, {10, 10}), InputEvent::TouchBegan(1, {50, 50}), InputEvent::FocusLost()});
  EXPECT_EQ(Reported(), "1:Ended");
  Frame();
  EXPECT_EQ(Reported(), "1:Began");
  Frame();
  EXPECT_EQ(Reported(), "1:Canceled");
  Frame();
  EXPECT_EQ(Reported(), "");
}

TEST_F(InputSingleTouch, FocusLossCancelsTheFingerWaitingForTheFirstToGo) {
  Frame({InputEvent::TouchBegan(1, {10, 10})});
  // Same queue as above, but across two fingers: finger 2 waits for finger 1's Ended to be
  // reported, and the focus loss must reach it while it waits.
  Frame({InputEvent::TouchEnded(1, {10, 10}), InputEvent::TouchBegan(2, {80, 80}), InputEvent::FocusLost()});
  EXPECT_EQ(Reported(), "1:Ended");
  Frame();
  EXPECT_EQ(Reported(), "2:Began");
  Frame();
  EXPECT_EQ(Reported(), "2:Canceled") << "a finger down before the loss must not stay down";
  Frame();
  EXPECT_EQ(Reported(), "");
}

TEST_F(InputSingleTouch, FingerIgnoredBeforeAFocusLossCanPressAfterIt) {
  Frame({InputEvent::TouchBegan(1, {10, 10}), InputEvent::TouchBegan(2, {20, 20})});
  // Must also forget which fingers are being ignored. Otherwise finger 2, whose lift does not
  // arrive, would still be ignored when its id lands again.
  input.ReleaseAll();
  Frame();
  EXPECT_EQ(Reported(), "1:Canceled");
  // Finger 2's lift was lost with the focus; a new touch with its id is a new press.
  Frame({InputEvent::TouchBegan(2, {30, 30})});
  EXPECT_EQ(Reported(), "2:Began");
}

}  // namespace
}  // namespace sf::test
