// While any transition runs, a tap on a button under its panels does nothing:
// on the scene's own canvas and on a canvas drawn above it alike. Once the
// entry is over the same tap presses the button.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"
#include "tests/game/scenes/SceneLoaderFixture.h"

namespace sf::test {
namespace {

struct TouchCase {
  const char* name;
  AnimationType type;
  int canvasOrder;  // of the canvas the button is on
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchesDuringTransitions : public SceneLoaderFixture, public ::testing::WithParamInterface<TouchCase> {
 protected:
  TouchesDuringTransitions() {
    settings.animationTypeEntry = settings.animationTypeExit = GetParam().type;
    settings.durationEntry = settings.durationExit = 0.6f;
    settings.circleSlideEntry = CircleSlide::Static;
    settings.circleSlideExit = CircleSlide::Static;
    settings.circleEntryDuration = 0;
    settings.circleExitDuration = 0;
    settings.holdDuration = 1;
    populate = [this](Scene& scene) {
      World& w = scene.GetWorld();
      Node& ui = w.CreateNode("Canvas");
      ui.AddBehaviour<Canvas>().sortOrder = GetParam().canvasOrder;
      ui.AddBehaviour<UiEventSystem>();
      Node& node = ui.CreateChild("retryButton");
      node.AddBehaviour<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
      node.AddBehaviour<UiImage>();
      node.AddBehaviour<Button>().onClick.Add(ListenerKey::Tagged(this, 1), [this] { ++clicks; });
    };
  }
  void TapButton() {
    Node* button = Active().FindDeep("retryButton");
    ASSERT_NE(button, nullptr);
    GetApp().Script().Tap(FrameOf(*button).ScreenCenter());
    Step(2);
  }
  int clicks = 0;
};

TEST_P(TouchesDuringTransitions, TapsOnAButtonUnderThePanelsDoNothing) {
  Boot();
  RunFor(0.1);
  TapButton();
  EXPECT_EQ(clicks, 0) << "during the entry";

  RunFor(0.6);
  TapButton();
  EXPECT_EQ(clicks, 1) << "nothing covers the button once the entry is over";

  Loader().ChangeScene("Second");
  RunFor(0.45);  // the panel has passed the middle of the screen, where the button is
  TapButton();
  EXPECT_EQ(clicks, 1) << "during the exit";
  RunFor(0.6);
  TapButton();
  EXPECT_EQ(clicks, 1) << "while the covered screen is held";
}

INSTANTIATE_TEST_SUITE_P(Transitions, TouchesDuringTransitions,
                         ::testing::Values(TouchCase{"Slide", AnimationType::Slide, 0},
                                           TouchCase{"Fade", AnimationType::Fade, 0},
                                           TouchCase{"Circle", AnimationType::Circle, 0},
                                           TouchCase{"FadeOverTheVideoCanvas", AnimationType::Fade, 30000}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sf::test
