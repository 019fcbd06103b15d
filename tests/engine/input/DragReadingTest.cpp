// Reads input the way the game's drag steering does: "went down" (mouse
// button down, or the first touch began) is a press, "went up" (mouse button
// up, or the first touch ended) is a release, and while pressed the pointer's
// travel in screen fractions accumulates. These tests check that the frame
// rules give such a reader every press and every release, and the right travel.
#include "InputTestFrames.h"

namespace sf::test {
namespace {

class DragReading : public InputFrames {
 protected:
  void SetUp() override {
    input.SetMultiTouchEnabled(false);
    input.SetScreenSize(1080, 1920);
  }

  /// Runs one frame of the script and reads it like the steering does.
  void StepAndRead() {
    Step();
    bool firstTouch = input.TouchCount() > 0;
    bool press = input.GetMouseButtonDown(0) || (firstTouch && input.GetTouch(0).phase == TouchPhase::Began);
    bool release = input.GetMouseButtonUp(0) || (firstTouch && input.GetTouch(0).phase == TouchPhase::Ended);
    if (press) {
      ++presses;
      pressed = true;
      last = input.ViewportPoint(input.MousePosition());
    }
    if (release) {
      ++releases;
      pressed = false;
      travel = {};
    }
    if (pressed) {
      Vec2 p = input.ViewportPoint(input.MousePosition());
      travel = travel + (p - last);
      last = p;
    }
  }
  void RunScript() {
    while (script.Pending() > 0) StepAndRead();
  }

  bool pressed = false;
  int presses = 0, releases = 0;
  Vec2 last, travel;
};

TEST_F(DragReading, TouchDragOfAQuarterWidthRightAndATenthHeightUp) {
  script.TouchBegin(1, {540, 960}).TouchMove(1, {600, 1000}).TouchMove(1, {810, 1152});
  RunScript();
  EXPECT_TRUE(pressed);
  EXPECT_FLOAT_EQ(travel.x, 0.25f);
  EXPECT_FLOAT_EQ(travel.y, 0.1f);
  script.TouchEnd(1, {810, 1152});
  RunScript();
  EXPECT_FALSE(pressed);
  EXPECT_EQ(travel, Vec2(0, 0));
}

TEST_F(DragReading, MouseDragOfAQuarterWidthRightAndATenthHeightUp) {
  script.Drag({540, 960}, {810, 1152}, 3);
  while (script.Pending() > 1) StepAndRead();  // everything but the release frame
  EXPECT_TRUE(pressed);
  EXPECT_FLOAT_EQ(travel.x, 0.25f);
  EXPECT_FLOAT_EQ(travel.y, 0.1f);
  StepAndRead();
  EXPECT_FALSE(pressed);
  EXPECT_EQ(travel, Vec2(0, 0));
}

TEST_F(DragReading, QuickTapsAreNeverLost) {
  script.Tap({100, 100}).TouchBegin(1, {200, 200});
  script.At(1).TouchEnd(1, {200, 200});  // touch down and up inside one frame
  script.Idle(2);
  RunScript();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(pressed);
}

TEST_F(DragReading, ASecondFingerDoesNotDisturbTheFirst) {
  script.TouchBegin(1, {540, 960});
  script.TouchBegin(2, {100, 100}).At(1).TouchMove(1, {648, 960});
  script.TouchMove(2, {0, 0}).TouchEnd(2, {0, 0});
  RunScript();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  EXPECT_FLOAT_EQ(travel.x, 0.1f);
  EXPECT_FLOAT_EQ(travel.y, 0.0f);
}

}  // namespace
}  // namespace sf::test
