// Buttons click only for a press that begins and ends on them, never when
// they are not interactable, tint their graphic for the state, and pair every
// pointer-down hook with exactly one pointer-up.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Puts one 200 by 100 button on a canvas, centred on the inside point, and counts the clicks,
// downs and ups it reports. Each test queues pointer or touch input in the script, runs frames to
// play it, and then compares the counters or the tint. The parameterised cases share one body and
// differ in the gesture and the clicks it should give. The later tests change the button, its
// parents or its neighbours around or during a press, so there the order of input, change and
// frame step matters.
constexpr Vec2 kInside{500, 500};
constexpr Vec2 kOutside{900, 900};

class ButtonFixture : public UiFixture {
 protected:
  // `canvas` is a reference and has to be bound here; the body then hangs the image under it and
  // the button on the image's own node.
  ButtonFixture() : canvas(MakeCanvas()) {
    image = &MakeImage(canvas.GetNode(), "Play", kInside, {200, 100});
    button = &image->GetNode().AddBehaviour<Button>();
    // One owner adds several listeners, so each gets its own tag. Tests that add more use other
    // numbers, such as 4 and 9.
    button->onClick.Add(ListenerKey::Tagged(this, 1), [this] { ++clicks; });
    button->onPointerDown.Add(ListenerKey::Tagged(this, 2), [this] { ++downs, held = true; });
    button->onPointerUp.Add(ListenerKey::Tagged(this, 3), [this] { ++ups, held = false; });
  }

  Canvas& canvas;
  UiImage* image = nullptr;
  Button* button = nullptr;
  int clicks = 0, downs = 0, ups = 0;
  bool held = false;
};

// One gesture: `play` queues it and `clicks` is the count it should produce.
struct PressCase {
  const char* what;
  std::function<void(ScriptedInput&)> play;
  int clicks;
};
// GoogleTest finds this by argument-dependent lookup and prints the description in place of the
// raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

class ButtonPresses : public ButtonFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPresses, ClickOnlyWhenThePressBeginsAndEndsOnTheButton) {
  GetParam().play(script);
  RunScript();
  // One more frame after the script, so that anything still pending from the release is counted
  // before the checks.
  Step();
  EXPECT_EQ(clicks, GetParam().clicks) << GetParam().what;
  EXPECT_EQ(downs, ups) << "every down has its up";
  EXPECT_FALSE(held);
}

// A click needs both ends of the press on the button; what happens in between does not count. A
// cancelled touch gives none even though the finger never left. Touch cases use the same finger id
// in each step, so that the steps form one press.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ButtonPresses,
    ::testing::Values(
        PressCase{"a quick tap inside one frame", [](ScriptedInput& s) { s.Tap(kInside); }, 1},
        PressCase{"press, hold, release in place",
                  [](ScriptedInput& s) { s.Press(kInside).Idle(5).Release(); }, 1},
        PressCase{"press inside, slide off, release outside",
                  [](ScriptedInput& s) { s.Press(kInside).MoveTo(kOutside).Release(); }, 0},
        PressCase{"press outside, slide on, release inside",
                  [](ScriptedInput& s) { s.Press(kOutside).MoveTo(kInside).Release(); }, 0},
        PressCase{"slide off and back before releasing",
                  [](ScriptedInput& s) {
                    // {520, 510} is another point on the button, which spans 400 to 600 across and
                    // 450 to 550 up. Returning to the button is enough, without returning to the
                    // pressed point.
                    s.Press(kInside).MoveTo(kOutside).MoveTo({520, 510}).Release();
                  },
                  1},
        PressCase{"a finger tap", [](ScriptedInput& s) { s.TouchBegin(7, kInside).TouchEnd(7, kInside); }, 1},
        PressCase{"a finger the system takes away",
                  [](ScriptedInput& s) { s.TouchBegin(7, kInside).TouchCancel(7, kInside); }, 0},
        PressCase{
            "a finger that lifts off the button",
            [](ScriptedInput& s) { s.TouchBegin(7, kInside).TouchMove(7, kOutside).TouchEnd(7, kOutside); },
            0}),
    CaseWhat());

class ButtonTest : public ButtonFixture {};

TEST_F(ButtonTest, ADisabledButtonTakesNoPress) {
  button->interactable = false;
  script.Tap(kInside);
  RunScript();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(downs, 0) << "the game's touch flag is not raised by a disabled button";
  // Restored so that the group on the parent is the one thing that blocks the next tap. The
  // button's own flag is then true while IsInteractable is false.
  button->interactable = true;

  CanvasGroup& group = canvas.GetNode().AddBehaviour<CanvasGroup>();
  group.interactable = false;
  script.Tap(kInside);
  RunScript();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());
  group.interactable = true;
  button->Click();
  EXPECT_EQ(clicks, 1) << "code can click an interactable button";
}

TEST_F(ButtonTest, ABreakInThePressCancelsItsClick) {
  script.Press(kInside);
  Step();
  EXPECT_EQ(downs, 1);
  button->interactable = false;
  Step();  // the button notices at the end of the frame
  EXPECT_EQ(ups, 1);
  // Switched back on before the release, to show that a press once given up is not revived. The up
  // was already sent, so the release adds no second one.
  button->interactable = true;
  script.Release();
  Step();
  EXPECT_EQ(clicks, 0) << "the press was given up while it was held";
  EXPECT_EQ(ups, 1);

  script.Press(kInside);
  Step();
  // The up must arrive inside this call: no frame runs before the next check, and an inactive
  // button might get no later chance to send it.
  image->GetNode().SetActive(false);  // a popup closes under the finger
  EXPECT_EQ(ups, 2);
  EXPECT_FALSE(held);
  script.Release();
  Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintsItsGraphicForTheState) {
  Step();
  EXPECT_EQ(button->TintState(), ButtonTintState::Normal);
  EXPECT_EQ(image->tint, button->colors.normal);
  script.Press(kInside);
  Step();
  EXPECT_EQ(button->TintState(), ButtonTintState::Pressed);
  EXPECT_EQ(image->tint, button->colors.pressed);
  script.MoveTo(kOutside);
  Step();
  EXPECT_EQ(image->tint, button->colors.normal) << "held, but not over it";
  script.MoveTo(kInside).Release();
  RunScript();
  EXPECT_EQ(image->tint, button->colors.normal) << "touch screens have no hover";
  // The pointer still rests where the release left it, so one frame without new input is enough to
  // change the tint.
  button->colors.useHighlighted = true;
  Step();
  EXPECT_EQ(image->tint, button->colors.highlighted) << "the mouse rests on it";
  button->interactable = false;
  Step();
  EXPECT_EQ(image->tint, button->colors.disabled);
}

TEST_F(ButtonTest, OnlyTheTopmostOfOverlappingButtonsClicks) {
  UiImage& cover = MakeImage(canvas.GetNode(), "Close", kInside, {50, 50});
  int coverClicks = 0;
  cover.GetNode().AddBehaviour<Button>().onClick.Add(ListenerKey::Tagged(this, 9), [&] { ++coverClicks; });
  // The cover was added later and spans 475 to 525, so the first tap is on both buttons. The
  // second, at x = 580, is on the larger one alone.
  script.Tap(kInside).Tap({580, 500});
  RunScript();
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AClickMayCloseThePopupItIsOn) {
  // The button's node is destroyed while its own click is being delivered. `image` and `button`
  // may dangle from then on, so the checks below use just the counter and the scene. The second
  // tap must find nothing to click.
  button->onClick.Add(ListenerKey::Tagged(this, 4), [this] { world.Destroy(&image->GetNode()); });
  script.Tap(kInside).Tap(kInside);
  RunScript();
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.Scenes().ActiveScene().FindDeep("Play"), nullptr);
}

}  // namespace
}  // namespace sf::test
