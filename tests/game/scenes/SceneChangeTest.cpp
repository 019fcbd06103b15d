// Scene changes through the loader: once per scene, the name before the
// index, the hold after the exit (which, for a double slide, follows the
// second panel), a change to no scene that stays covered, background loads
// that activate only once both they and the exit are done, and waiting while
// the game stands still.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/scenes/SceneLoaderFixture.h"

namespace sf::test {
namespace {

// Runs scene changes between two small scenes and checks when the new one is built and what covers
// the old one meanwhile. With an exit of 0.5 s and a hold of 0.2 s, a plain change loads 0.7 s
// after the request, and the run times in the tests fall on either side of such moments. A direct
// change uses up the loader's single change, while a background change can be followed by another;
// the new scene brings a fresh loader.
constexpr double kFrame = 1.0 / 60;

class SceneChange : public SceneLoaderFixture {
 protected:
  SceneChange() {
    settings.durationExit = 0.5f;
    settings.holdDuration = 0.2f;
  }
  size_t PanelsNamed(const char* name) {
    size_t count = 0;
    for (Node* n : Active().AllNodes()) count += n->Name() == name ? 1 : 0;
    return count;
  }
  /// Game time from now until the second scene was built; negative when it was not.
  double SecondBuiltAfter(double since) {
    // A scene can be built more than once, so the latest build time counts.
    return builds["Second"].empty() ? -1 : builds["Second"].back() - since;
  }
};

TEST_F(SceneChange, OnlyTheFirstChangeOfASceneIsTaken) {
  BootIdle();
  Loader().ChangeScene("Second");
  RunFor(0.1);
  Loader().ChangeScene("First");  // a second press while the first change runs
  Loader().ChangeScene("", kFirst);
  RunFor(0.1);
  EXPECT_EQ(PanelsNamed(TransitionPanels::kBackPanel), 1u) << "one exit plays, not three";
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "Second");
  EXPECT_EQ(Builds("Second"), 1u);
  EXPECT_EQ(Builds("First"), 1u) << "the ignored changes never load";

  // Gives a queued change time to show itself: the ignored requests are dropped, not kept for
  // later.
  RunFor(2);
  EXPECT_EQ(Builds("Second"), 1u);
  Loader().ChangeScene("First");
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "First") << "the new scene's loader takes a change of its own";
}

TEST_F(SceneChange, ANameWinsOverAnIndex) {
  BootIdle();
  Loader().ChangeScene("Second", kFirst);
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "Second");
  Loader().ChangeScene("", kFirst);
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "First");
}

TEST_F(SceneChange, TheSceneLoadsAfterTheExitAndTheHold) {
  BootIdle();
  double asked = Now();
  Loader().ChangeScene("Second");
  RunFor(0.6);
  EXPECT_EQ(Active().Name(), "First") << "covered at 0.5 s, held until 0.7 s";
  RunFor(0.5);
  ASSERT_EQ(Active().Name(), "Second");
  // Three frames, 0.05 s, of tolerance, because time moves in whole frames.
  EXPECT_NEAR(SecondBuiltAfter(asked), 0.7, 3 * kFrame);
}

TEST_F(SceneChange, ADoubleSlideLoadsAfterTheSecondPanelHasCovered) {
  settings.animationTypeExit = AnimationType::Slide;
  settings.slideTypeExit = SlideType::Double;
  BootIdle();
  double asked = Now();
  Loader().ChangeScene("Second");
  // One frame past the 0.5 s exit of the first panel. The second needs 0.15 s more, so it is still
  // short of the full 1080 width.
  RunFor(0.5 + kFrame);
  Node* back = LivePanel(GetWorld(), TransitionPanels::kBackPanel);
  Node* front = LivePanel(GetWorld(), TransitionPanels::kFrontPanel);
  ASSERT_TRUE(back && front);
  EXPECT_TRUE(SamePose(PoseOf(*back), {{0, 0.5f}, {-540, 0}, {1080, 1920}})) << "the first panel covers";
  EXPECT_LT(PoseOf(*front).size.x, 1080) << "the second is still on its way";
  RunFor(0.5);
  ASSERT_EQ(Active().Name(), "Second");
  EXPECT_NEAR(SecondBuiltAfter(asked), 0.5 + 0.15 + 0.2, 3 * kFrame)
      << "the hold starts once the second panel covers";
}

TEST_F(SceneChange, AChangeToNoSceneAnimatesAndStaysCovered) {
  BootIdle();
  // Set up before the change, so that the warning is captured.
  LogCapture log;
  Loader().ChangeScene();
  RunFor(3);
  EXPECT_EQ(Active().Name(), "First");
  EXPECT_EQ(Builds("First"), 1u);
  Node* panel = LivePanel(GetWorld(), TransitionPanels::kBackPanel);
  ASSERT_NE(panel, nullptr) << "the screen stays covered";
  EXPECT_EQ(panel->GetBehaviour<UiImage>()->color.a, 1.0f);
  EXPECT_TRUE(log.Has("Scene change with no scene named: the screen stays covered"));
  Loader().ChangeScene("Second");
  RunFor(2);
  EXPECT_EQ(Active().Name(), "First") << "the scene's one change is spent";
}

TEST_F(SceneChange, ATransitionStartedWhileTheGameStandsStillWaitsForTime) {
  BootIdle();
  SetTimeScale(0);
  Loader().ChangeScene("Second");
  // Two seconds' worth of frames run while game time stands still; a fade that counted frames
  // would have moved.
  Step(120);
  EXPECT_EQ(Active().Name(), "First");
  EXPECT_EQ(PoseOf(*LivePanel(GetWorld(), TransitionPanels::kBackPanel)).alpha, 0.0f)
      << "the fade has not moved";
  SetTimeScale(1);
  RunFor(1);
  EXPECT_EQ(Active().Name(), "Second");
}

TEST_F(SceneChange, TheEntryWaitsTooWhileTheGameStandsStill) {
  // Load in place of BootIdle, so the entry has not yet played and its panel still covers the
  // scene.
  Load();
  SetTimeScale(0);
  Step(120);
  ASSERT_NE(LivePanel(GetWorld(), TransitionPanels::kBackPanel), nullptr);
  EXPECT_EQ(PoseOf(*LivePanel(GetWorld(), TransitionPanels::kBackPanel)).alpha, 1.0f);
  SetTimeScale(1);
  RunFor(settings.durationEntry + 0.1);
  EXPECT_EQ(LivePanel(GetWorld(), TransitionPanels::kBackPanel), nullptr);
}

// --- background loads -------------------------------------------------------------------------

TEST_F(SceneChange, APreparedLoadWaitsForTheExitAndTheHold) {
  BootIdle();
  auto load = Loader().ChangeSceneAsync("Second");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load, Loader().asyncLoad);
  // At 0.6 s the load is prepared, but the hold ends at 0.7 s; activation stays off until then,
  // and the next 0.2 s cross that moment.
  RunFor(0.6);
  EXPECT_EQ(Active().Name(), "First");
  EXPECT_GE(load->progress, SceneLoader::kPreparedProgress) << "prepared long ago";
  EXPECT_FALSE(load->allowSceneActivation);
  RunFor(0.2);
  EXPECT_EQ(Active().Name(), "Second");
  EXPECT_TRUE(load->isDone);
}

TEST_F(SceneChange, AFinishedExitWaitsForASlowLoad) {
  BootIdle();
  auto load = Loader().ChangeSceneAsync("", kSecond);
  ASSERT_NE(load, nullptr);
  // Set before the first step, so preparing takes 90 frames. At 1 s the exit and hold are over
  // (0.7 s) and only the load is missing; at 1.6 s both are done.
  load->framesToPrepare = 90;  // 1.5 s of preparing
  RunFor(1);
  EXPECT_TRUE(Loader().animDone);
  EXPECT_FALSE(load->allowSceneActivation) << "not prepared yet";
  EXPECT_EQ(Active().Name(), "First");
  RunFor(0.6);
  EXPECT_EQ(Active().Name(), "Second");
  EXPECT_TRUE(load->isDone);
}

TEST_F(SceneChange, ABackgroundChangeToNoSceneReturnsNoLoadAndStaysCovered) {
  BootIdle();
  // Null tells the caller that there is no load to follow; the exit animation still plays.
  EXPECT_EQ(Loader().ChangeSceneAsync(), nullptr);
  RunFor(2);
  EXPECT_EQ(Active().Name(), "First");
  EXPECT_NE(LivePanel(GetWorld(), TransitionPanels::kBackPanel), nullptr);
}

TEST_F(SceneChange, ALaterBackgroundChangeIsNotActivatedByTheEarlierExit) {
  BootIdle();
  // The first exit and hold end at 0.7 s; the second, asked for at 0.4 s, end at 1.1 s. At 0.75 s
  // an exit that activated whichever load is current would bring up Second too early, so an exit
  // may serve only its own request.
  Loader().ChangeSceneAsync("First");
  RunFor(0.4);
  auto second = Loader().ChangeSceneAsync("Second");
  RunFor(0.35);  // the first exit and hold are over, the second exit is not
  EXPECT_FALSE(second->allowSceneActivation);
  EXPECT_EQ(Active().Name(), "First");
  EXPECT_EQ(Builds("First"), 1u);
  RunFor(0.6);
  EXPECT_EQ(Active().Name(), "Second");
}

// --- the loader as the game reaches it ---------------------------------------------------------

TEST_F(SceneChange, TheStaticOperationsGoThroughTheCurrentLoader) {
  BootIdle();
  EXPECT_EQ(SceneLoader::GetActiveScene(), &Active());
  auto* transitions = GetWorld().Find<SceneTransitions>();
  ASSERT_EQ(transitions, static_cast<SceneTransitions*>(&Loader()));
  EXPECT_EQ(transitions->ActiveSceneIndex(), kFirst);

  SceneLoader::LoadScene("Second");
  SceneLoader::LoadScene(kFirst);  // ignored: the scene's change is under way
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "Second");
  EXPECT_EQ(GetWorld().Find<SceneTransitions>()->ActiveSceneIndex(), kSecond)
      << "the new scene's loader took over";

  // The new scene's loader has a change of its own, so this call is accepted although the old
  // loader's was spent.
  SceneLoader::LoadSceneAsync(kFirst);
  RunFor(1.5);
  EXPECT_EQ(Active().Name(), "First");
}

TEST_F(SceneChange, WithoutALoaderTheStaticOperationsOnlyWarn) {
  BootIdle();
  GetWorld().Destroy(&Loader().GetNode());
  // Lets the destruction take effect, so the static calls find no loader.
  Step();
  LogCapture log;
  SceneLoader::LoadScene(kSecond);
  EXPECT_EQ(SceneLoader::LoadSceneAsync("Second"), nullptr);
  EXPECT_EQ(SceneLoader::GetActiveScene(), nullptr);
  EXPECT_EQ(GetWorld().Find<SceneTransitions>(), nullptr);
  RunFor(1);
  EXPECT_EQ(Active().Name(), "First");
  // The warning names the scene by its index, here 1 for kSecond.
  EXPECT_TRUE(log.Has("No scene loader in this scene: scene 1 is not loaded"));
}

}  // namespace
}  // namespace sf::test
