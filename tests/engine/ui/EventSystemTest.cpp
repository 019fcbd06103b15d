// The event system answers for the frame the game is in, follows one press
// at a time and steps aside when a second one is added.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

/// Stands in for the game's touch handling: reads the UI's answers in its own Update.
class GameTouchProbe : public Behaviour {
 public:
  // Keeps the answers as they were during Update, so a test can check them after the frame.
  // Without an event system both are false.
  void Update() override {
    const UiEventSystem* events = UiEventSystem::Of(GetWorld());
    overUi = events && events->PointerOverUi();
    pressOnUi = events && events->PressOnUi();
  }
  bool overUi = false;
  bool pressOnUi = false;
};

class EventSystemTest : public UiFixture {
 protected:
  // The panel covers 400 to 600 both ways and has no button, while the probe sits on a node of its
  // own outside the canvas.
  EventSystemTest() : canvas(MakeCanvas()) {
    panel = &MakeImage(canvas.GetNode(), "Panel", {500, 500}, {200, 200});
    game = &world.CreateNode("Game").AddBehaviour<GameTouchProbe>();
  }
  Canvas& canvas;
  UiImage* panel = nullptr;
  GameTouchProbe* game = nullptr;
};

TEST_F(EventSystemTest, TheGameSeesThisFramesAnswerInItsUpdate) {
  script.Press({500, 500});
  Step();
  EXPECT_TRUE(game->overUi);
  EXPECT_TRUE(game->pressOnUi) << "a press on a panel is not a game touch, control or not";
  script.MoveTo({900, 900});
  // The two answers part here: one follows where the pointer is now, the other where the press
  // began.
  Step();
  EXPECT_FALSE(game->overUi);
  EXPECT_TRUE(game->pressOnUi) << "the press began on the UI";
  script.Release();
  Step();
  EXPECT_TRUE(game->pressOnUi) << "still so in the frame it ends";
  // The press ended in the previous frame, so its answer is cleared in this one.
  Step();
  EXPECT_FALSE(game->pressOnUi);
  script.Tap({900, 900});
  Step();
  EXPECT_FALSE(game->pressOnUi);
}

TEST_F(EventSystemTest, FollowsTheFirstFingerOnly) {
  Button& button = panel->GetNode().AddBehaviour<Button>();
  int clicks = 0;
  button.onClick.Add(ListenerKey::Tagged(this, 1), [&] { ++clicks; });
  // This finger is down first and stays down throughout the second one's tap, so that tap is never
  // followed, although it is on the button.
  script.TouchBegin(1, {900, 900});  // the steering finger
  script.TouchBegin(2, {500, 500});
  script.TouchEnd(2, {500, 500});
  script.TouchEnd(1, {900, 900});
  RunScript();
  Step();
  EXPECT_EQ(clicks, 0) << "the second finger belongs to the game";
  // With both fingers lifted, the next one to touch is the first again and can click.
  script.TouchBegin(3, {500, 500}).TouchEnd(3, {500, 500});
  RunScript();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ASecondEventSystemStaysIdleUntilTheFirstIsGone) {
  LogCapture log;
  UiEventSystem& second = world.CreateNode("Second").AddBehaviour<UiEventSystem>();
  EXPECT_TRUE(log.Contains("stays idle"));
  EXPECT_EQ(UiEventSystem::Of(world), events);
  script.Press({500, 500});
  Step();
  EXPECT_TRUE(events->PointerOverUi());
  EXPECT_FALSE(second.PointerOverUi());
  // Ends the press before the first system goes, so that the second one meets a fresh press.
  script.Release();
  Step();
  // `events` must not be used after this; the checks below go through the world and `second`.
  world.Destroy(&events->GetNode());
  Step();
  script.Press({500, 500});
  Step();
  EXPECT_EQ(UiEventSystem::Of(world), &second);
  EXPECT_TRUE(second.PointerOverUi());
}

}  // namespace
}  // namespace sf::test
