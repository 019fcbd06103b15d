// The simulated lobby: pictures appear one by one in random order every
// 0.2 s, the player's row pops in, the panel goes 0.2 x n + 0.5 s after the
// start, at every frame timing; all in game time; the rows show names as
// typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "game/screens/LobbyConnection.h"
#include "tests/game/screens2/ScreensScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 1e-6;

/// One run of the lobby, frame by frame, from the press of play to the panel's end.
struct LobbyRun {
  std::vector<int> order;       // pictures in the order they appeared
  std::vector<double> shownAt;  // game time each appeared, from the lobby's first frame
  double rowAt = -1;            // the player's row appeared
  float rowLargest = 0;         // the row's largest scale while it popped
  float rowScaleAtEnd = 0;
  double goneAt = -1;  // the panel was destroyed
};

/// Shows the panel as play does and follows it until it is gone (or `maxSeconds` passed), at 60
/// frames a second or at the frame times of `frames`.
LobbyRun RunLobby(ScreensApp& scene, FrameFeed* frames = nullptr, double maxSeconds = 4) {
  LobbyRun run;
  Node* panel = scene.lobbyPanel;
  auto* lobby = panel->GetBehaviour<LobbyConnection>();
  std::vector<Handle<UiImage>> pictures = lobby->userImages;
  Handle<Node> row = lobby->userRect;
  Handle<Node> alive(panel);
  panel->SetActive(true);
  scene.Step();  // the lobby's first frame
  double start = scene.Now();
  while (alive && scene.Now() - start < maxSeconds) {
    if (frames) {
      frames->Step(*scene.app);
    } else {
      scene.Step();
    }
    double t = scene.Now() - start;
    if (!alive) {
      run.goneAt = t;
      break;
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
      bool shown = pictures[i]->GetNode().ActiveSelf();
      bool known = std::find(run.order.begin(), run.order.end(), static_cast<int>(i)) != run.order.end();
      if (shown && !known) {
        run.order.push_back(static_cast<int>(i));
        run.shownAt.push_back(t);
      }
    }
    if (row->ActiveSelf()) {
      if (run.rowAt < 0) run.rowAt = t;
      float scale = row->GetBehaviour<RectTransform>()->Scale().x;
      run.rowLargest = std::max(run.rowLargest, scale);
      run.rowScaleAtEnd = scale;
    }
  }
  return run;
}

class Lobby : public ScreensScene {
 protected:
  void SetUp() override { Boot(); }
  LobbyConnection& TheLobby() { return *lobbyPanel->GetBehaviour<LobbyConnection>(); }
};

TEST_F(Lobby, PicturesAppearOneByOneThenTheRowPopsInAndThePanelGoes) {
  const size_t n = TheLobby().userImages.size();
  ASSERT_GT(n, 0u);
  EXPECT_FALSE(Shown("userImage0")) << "hidden until play";
  LobbyRun run = RunLobby(*this);

  ASSERT_EQ(run.order.size(), n);
  std::set<int> distinct(run.order.begin(), run.order.end());
  EXPECT_EQ(distinct.size(), n) << "every picture exactly once";
  double last = 0;
  for (double at : run.shownAt) {
    EXPECT_GE(at - last, 0.2 - kSlack);
    EXPECT_LE(at - last, 0.2 + kFrame + kSlack);
    last = at;
  }
  EXPECT_GE(run.rowAt - last, 0.2 - kSlack) << "the row comes 0.2 s after the last picture";
  EXPECT_LE(run.rowAt - last, 0.2 + kFrame + kSlack);
  EXPECT_GT(run.rowLargest, 1.0f) << "it overshoots as it pops";
  EXPECT_FLOAT_EQ(run.rowScaleAtEnd, 1.0f) << "and settles";
  double life = 0.2 * static_cast<double>(n) + 0.5;
  // A tween moves by the whole frame it was made in, so the pop may end up to a frame early.
  EXPECT_GE(run.goneAt, life - kFrame - kSlack);
  EXPECT_LE(run.goneAt, life + static_cast<double>(n + 3) * kFrame) << "gone 0.2 x n + 0.5 s after the start";
  EXPECT_EQ(Ui("connectionPanel"), nullptr);
}

class LobbyAtFrameRates : public Lobby, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(LobbyAtFrameRates, EachPictureAndTheRowKeepTheirTimeFromTheStart) {
  const double longest = GetParam().Longest();
  const size_t pictures = TheLobby().userImages.size();
  FrameFeed frames(GetParam());
  LobbyRun run = RunLobby(*this, &frames);
  ASSERT_EQ(run.order.size(), pictures);
  for (size_t k = 0; k < run.shownAt.size(); ++k) {
    double due = 0.2 * static_cast<double>(k + 1);
    EXPECT_GE(run.shownAt[k], due - kSlack) << "picture " << k + 1;
    EXPECT_LE(run.shownAt[k], due + longest + kSlack) << "picture " << k + 1;
  }
  double rowDue = 0.2 * static_cast<double>(pictures + 1);
  EXPECT_GE(run.rowAt, rowDue - kSlack);
  EXPECT_LE(run.rowAt, rowDue + longest + kSlack);
  // The pop and the last wait each end on a frame of their own.
  double life = rowDue + 0.3;
  EXPECT_GE(run.goneAt, life - longest - kSlack);
  EXPECT_LE(run.goneAt, life + 3 * longest + kSlack);
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, LobbyAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

TEST(LobbyOrder, TheOrderOfThePicturesDiffersFromRunToRunAndRepeatsForASeed) {
  std::set<std::vector<int>> orders;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    ScreensApp scene(seed);
    scene.Boot();
    orders.insert(RunLobby(scene).order);
  }
  EXPECT_GE(orders.size(), 3u);
  ScreensApp a(7), b(7);
  a.Boot();
  b.Boot();
  EXPECT_EQ(RunLobby(a).order, RunLobby(b).order) << "a seeded run repeats exactly";
}

TEST_F(Lobby, TheSequenceStandsStillWhileTheGameIsPaused) {
  lobbyPanel->SetActive(true);
  RunFor(0.5);
  auto shownCount = [&] {
    int count = 0;
    for (auto& picture : TheLobby().userImages) count += picture->GetNode().ActiveSelf() ? 1 : 0;
    return count;
  };
  int before = shownCount();
  GetWorld().GetClock().SetTimeScale(0);
  Step(180);
  EXPECT_EQ(shownCount(), before);
  EXPECT_TRUE(Shown("connectionPanel"));
  GetWorld().GetClock().SetTimeScale(1);
  RunFor(2.5);
  EXPECT_EQ(Ui("connectionPanel"), nullptr) << "and carries on once the game runs again";
}

TEST_F(Lobby, EveryRowShowsANameAndThePlayersRowShowsTheNameAsTyped) {
  // Changed on the home screen after the scene was built, before play.
  Store().SetString(K::Prefs::Name, "<b>Ann</b>\n");
  lobbyPanel->SetActive(true);
  Step();
  EXPECT_EQ(TextOf("userNameText"), "<b>Ann</b>") << "markup shown as typed, one line";
  std::set<std::string> names;
  for (size_t i = 0; i < TheLobby().userImages.size(); ++i)
    names.insert(TextOf("userName" + std::to_string(i)));
  EXPECT_EQ(names.size(), TheLobby().userImages.size()) << "a different simulated player on every row";
  EXPECT_EQ(names.count(""), 0u);
}

TEST_F(Lobby, ThePanelLetsPressesThroughToTheGame) {
  lobbyPanel->SetActive(true);
  RunFor(2.0);  // every picture and the row are out
  ASSERT_TRUE(Shown("userRect"));
  for (const char* name : {"userRect", "connectionText", "userImage0"}) {
    UiHit hit = UiRaycaster::Raycast(GetWorld(), Describe(*Ui(name)).screenCenter);
    EXPECT_TRUE(!hit || !hit.graphic->GetNode().IsChildOf(*lobbyPanel)) << name << " takes a press";
  }
}

}  // namespace
}  // namespace sf::test
