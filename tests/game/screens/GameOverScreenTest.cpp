// The game-over screen: who knocked the player out, which video offer a loss
// brings (revive, level skip or none), the revive ring and its 5-second limit
// (which stands still while the revive video plays), the second death after
// a revive, where the buttons land on tall phones and wider screens, and the
// kill feed kept off the screen's band.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiImage.h"
#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Comes to 2.0 s of game time, counted from the fall. Tests that run this long find the panel at
// rest with the offer still open: about 0.5 s of the 5-second revive limit has gone, so the revive
// can still be tapped.
constexpr double kOfferShown = 1.5 + 0.4 + 0.1;  // the wait, the slide, a little more

enum class Choice { Revive, Skip, RetryOnly };

// Lets a failed offer check print a word such as "skip" instead of a bare number. The return after
// the switch is reached only by a value that is none of the three.
const char* NameOf(Choice s) {
  switch (s) {
    case Choice::Revive:
      return "revive";
    case Choice::Skip:
      return "skip";
    case Choice::RetryOnly:
      return "retry only";
  }
  return "?";
}

class GameOverScreen : public ScreensFixture {
 protected:
  /// Plays a match and falls off, the saved lose streak being `streakBefore` before the loss.
  void LoseMatch(int streakBefore = 0) {
    // Goes into the store before the fall, since the loss counts on top of it: a saved 1 makes
    // this loss the second in a row.
    Store().SetInt(K::Prefs::LoseStreak, streakBefore);
    PlayToStart();
    FallOff();
  }
  /// What the screen offers once it has settled.
  Choice Offer() {
    // Existence alone does not mean an offer, because after a taken revive the button stays in the
    // scene, parked at y -200, until its limit runs out. Once that has happened the node is gone,
    // so Exists is asked first.
    bool revive = Exists("reviveRect") && At("reviveRect").y > 0;
    bool skip = At("skipLevelRect").y > 0;
    // Judged by being on screen and not by height: standing alone, retry rests at y -350, so the y
    // > 0 test used for the other two would miss it.
    bool retry = Look("retryRect").onScreen;
    // The three flags are added as 0 or 1, so a sum of 2 means two choices are up together. The
    // check does not stop the test, and the revive wins the answer in that case.
    EXPECT_LE(int(revive) + int(skip) + int(retry), 1) << "one choice at a time";
    if (revive) return Choice::Revive;
    if (skip) return Choice::Skip;
    EXPECT_TRUE(retry) << "with no offer the retry button is there";
    return Choice::RetryOnly;
  }
  // Gives -1 once the ring's handle is empty. A drained ring would read 0, so a test can tell
  // "gone" from "empty".
  float RingFill() { return Ui().reviveTimerSlider ? Ui().reviveTimerSlider->fillAmount : -1; }
};

TEST_F(GameOverScreen, AFallWithNoBotNearIsASuicideAndTheKillerLineShowsWithThePanel) {
  Boot();
  LoseMatch();
  // The line is written at the fall, while the panel is still away, so its text can be read 1.5 s
  // before it can be seen.
  EXPECT_EQ(Text("killedByText"), "KILLED BY: Suicide");
  EXPECT_FALSE(Shown("killedByText")) << "not before the screen comes in";
  game.RunFor(kOfferShown);
  EXPECT_TRUE(Look("killedByText").onScreen);
  EXPECT_EQ(At("goRewardRect"), (Vec2{0, 450}));
}

TEST_F(GameOverScreen, TheKillFeedClearsAsTheBandComesInAndStaysQuietBehindIt) {
  Boot();
  LoseMatch();
  ASSERT_FALSE(game.GetWorld().FindBehaviours<KillFeedRow>().empty()) << "the fall posted a row";
  // The 1.5 s wait for the screen, then the time a row takes to slide, then 0.05 s of slack.
  game.RunFor(1.5 + KillFeedRow::kSlideDur + 0.05);
  EXPECT_TRUE(game.GetWorld().FindBehaviours<KillFeedRow>().empty()) << "no row shows through the band";
  // Posted straight to the feed while the screen is up. The two frames that follow give a row the
  // chance to appear, so finding none means the feed held it back.
  KillFeed::Kill(Color::White(), "Bot", Color::White(), "Other bot", false);  // the bots fight on
  game.Step(2);
  EXPECT_TRUE(game.GetWorld().FindBehaviours<KillFeedRow>().empty());
}

TEST_F(GameOverScreen, AKillerNameIsShownAsItIsWithoutChangingTheLine) {
  Boot();
  // Called without playing a match, as only the wording of the line matters here.
  UIManager::KilledBy("<color=#FF0000>Ann</color>");
  EXPECT_EQ(Look("killedByText").text, "KILLED BY: <color=#FF0000>Ann</color>")
      << "a name never becomes markup";
}

TEST_F(GameOverScreen, TheRankIsThePlayersPlaceAmongThoseStillStanding) {
  Boot();
  PlayToStart();
  int bots = PlayersSpawner::GetNumEnemies();
  // With a single bot, dropping it would win the match and there would be no game-over screen to
  // read.
  ASSERT_GT(bots, 1);
  auto fallen = game.GetWorld().FindBehaviours<EnemyScript>();
  fallen[0]->GetNode().SetPosition({0, -20, 0});
  // A bot below the arena is counted as dead only after this many frames, and the player must fall
  // after that count for the rank to include it.
  game.Step(EnemyScript::kFallFrames);
  ASSERT_EQ(PlayersSpawner::GetDeadPlayers(), 1);
  FallOff();
  // With 5 bots, one falls first and 4 remain, so the player takes place 5, which equals the
  // number of bots at the start.
  EXPECT_EQ(Text("rankGOText"), "RANK: " + std::to_string(bots)) << bots - 1 << " bots outlasted the player";
}

// One loss and the offer it should bring. The reward is what the fake reward service pays for the
// match; a revive needs it above 0, a skip does not.
struct OfferCase {
  const char* what;
  bool videoReady;
  int streakBefore;  // the saved lose streak before this loss
  int reward;
  Choice expected;
};

class GameOverOffers : public GameOverScreen, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(GameOverOffers, EverySecondLossInARowOffersTheSkipOtherwiseTheReviveWhenTheMatchPaid) {
  const OfferCase& c = GetParam();
  Boot();
  // Both fakes are set before the loss, because the offer is chosen from what they answer when the
  // match ends.
  videos->ready = c.videoReady;
  rewards->next = {c.reward, 0};
  LoseMatch(c.streakBefore);
  game.RunFor(kOfferShown);
  EXPECT_STREQ(NameOf(Offer()), NameOf(c.expected)) << c.what;
}

// The loss adds one to the saved streak: 1 becomes 2, which is even and brings the skip; 2 becomes
// 3, which is odd and brings the revive. Without a video either turns into retry alone, and an odd
// loss that paid 0 does too.
INSTANTIATE_TEST_SUITE_P(
    LoseStreak, GameOverOffers,
    ::testing::Values(OfferCase{"first loss of a run", true, 0, 30, Choice::Revive},
                      OfferCase{"second loss in a row", true, 1, 30, Choice::Skip},
                      OfferCase{"third loss in a row", true, 2, 30, Choice::Revive},
                      OfferCase{"fourth loss in a row", true, 3, 30, Choice::Skip},
                      OfferCase{"second loss but no video", false, 1, 30, Choice::RetryOnly},
                      OfferCase{"first loss, no video", false, 0, 30, Choice::RetryOnly},
                      OfferCase{"first loss that paid nothing", true, 0, 0, Choice::RetryOnly},
                      OfferCase{"a skip needs no reward", true, 1, 0, Choice::Skip}),
    CaseWhat());

TEST_F(GameOverScreen, WithNoOfferRetryLeavesTheRowAndComesUpBelowThePanel) {
  Boot();
  videos->ready = false;
  LoseMatch();
  game.RunFor(kOfferShown);
  const Node* retry = FindUi(game.GetWorld(), "retryRect");
  ASSERT_NE(retry, nullptr);
  // The parent is checked as well as the place, since standing alone means hanging under another
  // node than the button row.
  EXPECT_EQ(retry->Parent()->Name(), "endButtons");
  EXPECT_EQ(At("retryRect"), (Vec2{0, -350}));
  EXPECT_TRUE(Look("retryRect").reachableAtCenter);
  // The rank line keeps y 0 because no win streak was lost; with one it moves to 61 to make room.
  EXPECT_EQ(At("rankGOText"), (Vec2{0, 0}));
  EXPECT_FALSE(Shown("gameOverWinStreakText"));
}

TEST_F(GameOverScreen, TheReviveRingDrainsOverFiveSecondsAndThenTheReviveIsGone) {
  Boot();
  LoseMatch();
  // The ring starts when the screen comes in, 1.5 s after the fall. After 0.05 s of its 5 s it has
  // lost 0.01, leaving 0.99.
  game.RunFor(1.5 + 0.05);
  EXPECT_NEAR(RingFill(), 0.99f, 0.01f);
  // Now 2.55 s into the offer: 2.55 / 5 = 0.51 is used up, leaving 0.49.
  game.RunFor(2.5);
  EXPECT_NEAR(RingFill(), 0.49f, 0.01f) << "linear: about half way at 2.5 s";
  // At 3.05 s into the offer the lose-it button has had about half a second to reach its place.
  game.RunFor(0.5);
  EXPECT_EQ(At("looseItRect"), (Vec2{0, 550})) << "lose-it joins 2.5 s into the offer";
  EXPECT_TRUE(Exists("reviveRect"));
  // This brings the offer to 5.55 s, just past its limit.
  game.RunFor(2.5);
  EXPECT_FALSE(Exists("reviveRect")) << "the revive is offered for 5 s only";
  EXPECT_NEAR(RingFill(), -1, 0.001f) << "the ring went with it";
}

TEST_F(GameOverScreen, ALossEndingAStreakShowsItAboveTheRankLine) {
  // Saved before Boot, so the match starts with a streak of three wins for the loss to end.
  Store().SetInt(K::Prefs::WinStreak, 3);
  Boot();
  LoseMatch();
  game.RunFor(kOfferShown);
  ASSERT_EQ(Offer(), Choice::Revive);
  EXPECT_TRUE(Shown("gameOverWinStreakText"));
  EXPECT_EQ(Text("gameOverWinStreakText"), "WIN STREAK: 3");
  EXPECT_EQ(At("rankGOText"), (Vec2{0, 61}));
}

TEST_F(GameOverScreen, TheReviveTimerStandsStillWhileTheVideoPlaysAndStillRemovesTheButtonLater) {
  Boot();
  LoseMatch();
  game.RunFor(kOfferShown);
  ASSERT_EQ(Offer(), Choice::Revive);
  Tap("reviveRect");
  ASSERT_EQ(ads->shown, 1) << "the revive video is playing";
  // Taken once the video is already up, so both values must stay exactly equal until it closes,
  // with no tolerance for a passing frame.
  float ring = RingFill(), panel = At("goRewardRect").y;
  EXPECT_GT(ring, 0.5f);
  // Longer than the whole 5-second limit: a timer running on real time would have removed the
  // button by now.
  game.RunRealtime(6);
  EXPECT_EQ(RingFill(), ring) << "game time stands still during the video";
  EXPECT_TRUE(Exists("reviveRect"));
  EXPECT_EQ(At("goRewardRect").y, panel) << "the panel waits for the game to run again";

  ads->Finish(true);
  // The countdown back into play runs on real time, so it is stepped that way; 3.6 s takes it to
  // its end.
  game.RunRealtime(3.6);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start) << "play resumed after the countdown";
  game.RunFor(0.2);
  EXPECT_EQ(At("goRewardRect").y, 1500) << "a taken revive sends the panel off the top";
  EXPECT_EQ(At("reviveRect"), (Vec2{0, -200})) << "the match layout put the button away";
  // About 0.5 s of the limit had gone before the tap and 0.2 s since play resumed, so 5 s more
  // takes it past the end. The timer was only paused by the video, not cancelled by the revive.
  game.RunFor(5);
  EXPECT_FALSE(Exists("reviveRect")) << "the 5 s limit still ran out in this match";
}

// The parameter says whether a video is ready at the second death.
class SecondDeath : public GameOverScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondDeath, ADeathAfterATakenReviveOffersTheSkipWithOrWithoutAVideo) {
  Boot();
  LoseMatch();
  game.RunFor(kOfferShown);
  ASSERT_EQ(Offer(), Choice::Revive);
  Tap("reviveRect");
  ads->Finish(true);
  game.RunRealtime(3.6);
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  // Changed only after the revive is taken, since the first offer needs a ready video. With false
  // the skip must still come, unlike a first death, where no video leaves retry alone.
  videos->ready = GetParam();
  FallOff();
  game.RunFor(kOfferShown);
  EXPECT_EQ(Offer(), Choice::Skip);
  EXPECT_EQ(At("goRewardRect").y, 450) << "the panel is back";
  // The match ended twice, once per fall, and the fake recorded a reward for each.
  EXPECT_EQ(rewards->matches.size(), 2u) << "each end screen credits its reward";
}

INSTANTIATE_TEST_SUITE_P(VideoReady, SecondDeath, ::testing::Bool(), [](const auto& param) {
  return std::string(param.param ? "VideoReady" : "NoVideo");
});

struct ScreenCase {
  const char* what;
  Vec2 screen;
  float offerY, loseItY, panelY;
};

class ScreenShapes : public GameOverScreen, public ::testing::WithParamInterface<ScreenCase> {};

// Only heights are compared, as the two layouts differ in these. The skip offer is used because it
// puts all three pieces on screen together.
TEST_P(ScreenShapes, TallPhonesGetTheHighPositionsAndEverythingFromExactly065TheWideOnes) {
  const ScreenCase& c = GetParam();
  Boot(1, c.screen);
  LoseMatch(1);  // the skip offer
  // The extra second lets the lose-it button join the skip offer and come to rest.
  game.RunFor(kOfferShown + 1);
  EXPECT_EQ(At("skipLevelRect").y, c.offerY) << c.what;
  EXPECT_EQ(At("looseItRect").y, c.loseItY) << c.what;
  EXPECT_EQ(At("goRewardRect").y, c.panelY) << c.what;
  EXPECT_TRUE(Look("skipLevelRect").reachableAtCenter) << c.what;
  EXPECT_TRUE(Look("looseItRect").reachableAtCenter) << c.what;
}

// The ratio is width over height. 650 / 1000 pins the boundary: exactly 0.65 already belongs to
// the wide layout, so a change from "less than" to "at most" would fail here.
INSTANTIATE_TEST_SUITE_P(Aspect, ScreenShapes,
                         ::testing::Values(ScreenCase{"phone 0.5625", {540, 960}, 870, 550, 450},
                                           ScreenCase{"tall phone 0.45", {1080, 2400}, 870, 550, 450},
                                           ScreenCase{"exactly 0.65", {650, 1000}, 620, 320, 370},
                                           ScreenCase{"tablet 0.75", {1536, 2048}, 620, 320, 370}),
                         CaseWhat());

TEST_F(GameOverScreen, LoseItGivesUpTheOfferAndRetries) {
  Boot();
  LoseMatch(1);
  game.RunFor(kOfferShown + 1);
  // Kept as an id and not a pointer, because the reload replaces the manager and the old object
  // must not be touched afterwards.
  ObjectId before = GameManager::Instance()->Id();
  Tap("looseItRect");
  game.Step(2);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_NE(GameManager::Instance()->Id(), before) << "a fresh scene";
  // The new scene waits on the home screen; giving up the offer does not start the match by
  // itself.
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
}

}  // namespace
}  // namespace sf::test
