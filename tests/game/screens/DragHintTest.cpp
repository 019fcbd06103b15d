// The first match's drag hint: on mission 1 it shows once play starts, its
// finger sweeping under "DRAG TO STEER", until the player's first drag; that
// drag is saved, and from then on the hint never shows again, in the next
// match or in a later launch. A drag in play on another mission counts as
// learnt too; a tap or a drag on the home screen does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "content/Scenes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/DragHint.h"
#include "tests/game/screens/ScreensFixture.h"

namespace sf::test {
namespace {

class DragHintShown : public ScreensFixture {
 protected:
  /// The hint is up, fully faded in.
  bool HintUp() {
    const Node* node = FindUi(game.GetWorld(), "dragHint");
    const CanvasGroup* group = node ? node->GetBehaviour<CanvasGroup>() : nullptr;
    return group && node->ActiveInHierarchy() && group->alpha >= 1;
  }
  bool HintGone() { return !Shown("dragHint"); }
  Vec2 Screen() { return game.GetApp().GetInput().ScreenSize(); }
  /// A finger drags a tenth of the screen to the right from below the middle, then lifts.
  void DragOnce() {
    Vec2 s = Screen();
    game.Script().Drag({s.x * 0.5f, s.y * 0.4f}, {s.x * 0.6f, s.y * 0.4f}, 6);
    game.Step(8);
  }
  /// The bots stand still where they are, so nobody knocks the player off while the test looks.
  void FreezeBots() {
    for (EnemyScript* bot : game.GetWorld().FindBehaviours<EnemyScript>())
      if (Rigidbody* body = bot->rb.Get()) body->isKinematic = true;
  }
  int SavedLearnt() { return Store().GetInt(K::Prefs::DragLearnt, K::Prefs::DragLearnt.fallback); }
  /// The next match, as retry does: a fresh game scene.
  void NextMatch() {
    game.GetWorld().Scenes().LoadScene(Scenes::Game);
    game.Step();
    game.Step();
    ASSERT_TRUE(game.RunUntilUncovered());
  }
};

TEST_F(DragHintShown, OnTheFirstMissionFromPlayUntilTheFirstDragAndNeverAgain) {
  Boot(1);
  EXPECT_TRUE(HintGone()) << "not on the home screen";
  Tap("playButton");
  game.RunFor(1.0);
  EXPECT_TRUE(HintGone()) << "not while the banner plays";
  for (int frame = 0; frame < 120 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
  game.RunFor(0.25);
  ASSERT_TRUE(HintUp()) << "up once play starts";
  EXPECT_EQ(Text("dragHintText"), "DRAG TO STEER");
  FreezeBots();

  // The finger sweeps both ways about its place, in a loop.
  std::vector<float> xs;
  for (int frame = 0; frame < 100; ++frame) {
    game.Step();
    xs.push_back(At("dragHintFinger").x);
  }
  auto [low, high] = std::minmax_element(xs.begin(), xs.end());
  EXPECT_LT(*low, -100);
  EXPECT_GT(*high, 100);
  EXPECT_GE(*low, -DragHint::kSweepReach - 0.5f);
  EXPECT_LE(*high, DragHint::kSweepReach + 0.5f);

  // A tap is not a drag.
  Vec2 s = Screen();
  game.Script().Press({s.x * 0.5f, s.y * 0.4f}).Release();
  game.Step(3);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_TRUE(HintUp()) << "a tap without moving is no drag";
  EXPECT_EQ(SavedLearnt(), 0);

  DragOnce();
  EXPECT_EQ(SavedLearnt(), 1) << "the first drag is saved at once";
  game.RunFor(0.25);
  EXPECT_TRUE(HintGone()) << "faded out after the first drag";

  NextMatch();
  PlayToStart();
  game.RunFor(1.0);
  EXPECT_TRUE(HintGone()) << "never again in a later match";
}

TEST_F(DragHintShown, APlayerWhoHasLearntSeesNoneAfterALaunch) {
  Store().SetInt(K::Prefs::DragLearnt, 1);  // saved by a drag in an earlier launch
  Boot(1);
  PlayToStart();
  game.RunFor(1.0);
  EXPECT_TRUE(HintGone());
}

TEST_F(DragHintShown, OtherMissionsShowNoneButADragThereIsLearntToo) {
  Boot(2);
  PlayToStart();
  game.RunFor(0.5);
  EXPECT_TRUE(HintGone()) << "only the first mission teaches";
  DragOnce();
  EXPECT_EQ(SavedLearnt(), 1);

  Store().SetInt(K::Prefs::MissionId, 1);
  NextMatch();
  PlayToStart();
  game.RunFor(0.5);
  EXPECT_TRUE(HintGone()) << "learnt on mission 2: mission 1 shows nothing";
}

TEST_F(DragHintShown, ADragOnTheHomeScreenTeachesNothing) {
  Boot(1);
  DragOnce();
  EXPECT_EQ(SavedLearnt(), 0);
  PlayToStart();
  game.RunFor(0.25);
  EXPECT_TRUE(HintUp());
}

struct BadSaved {
  const char* what;
  std::variant<int, std::string> value;
};

void PrintTo(const BadSaved& bad, std::ostream* os) { *os << bad.what; }

class DragHintBadSaved : public DragHintShown, public ::testing::WithParamInterface<BadSaved> {};

TEST_P(DragHintBadSaved, IsTakenAsNotLearnt) {
  const BadSaved& bad = GetParam();
  if (const int* n = std::get_if<int>(&bad.value))
    Store().SetInt(K::Prefs::DragLearnt, *n);
  else
    Store().SetString(K::Prefs::DragLearnt, std::get<std::string>(bad.value));
  Boot(1);
  PlayToStart();
  game.RunFor(0.25);
  EXPECT_TRUE(HintUp()) << bad.what;
  DragOnce();
  EXPECT_EQ(SavedLearnt(), 1) << bad.what << ": the drag saves a sound value over it";
}

INSTANTIATE_TEST_SUITE_P(DragHint, DragHintBadSaved,
                         ::testing::Values(BadSaved{"a number not 0 or 1", 7},
                                           BadSaved{"a text", std::string("yes")}),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

}  // namespace
}  // namespace sf::test
