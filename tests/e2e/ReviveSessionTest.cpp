// A revive as a player takes it, through `spinfall --automation`: lose a
// match, tap the revive offer, watch the video to its end, wait out the
// countdown, play on to the end of the match.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ConsoleSession.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

TEST(ReviveSession, LoseTakeTheReviveVideoResumeAfterTheCountdownAndPlayToTheEnd) {
  TempFolder data;
  ConsoleSession game(data.Path(), {"--ads", "ready"}, "revive.log");
  ASSERT_TRUE(game.Process().Started());
  game.Ask("setpref GDPR 1");       // consent answered before
  game.Ask("setpref MissionId 6");  // ten bots: most are down when the player falls
  game.Ask("reload");
  EXPECT_EQ(game.Ask("click playButton")["reachable"], true);
  game.Ask("run 3");
  game.Ask("drag 0.6 0.6 40");  // straight off the edge
  game.Ask("run 5");            // the game-over sequence brings the offer
  Json over = game.Ask("state");
  ASSERT_EQ(over["state"], "Over") << over.dump();
  Json offer = game.Ask("ui reviveRect");
  ASSERT_EQ(offer["visible"], true) << "a first loss with a video ready offers the revive: " << offer.dump();

  EXPECT_EQ(game.Ask("click reviveRect")["reachable"], true);
  EXPECT_EQ(game.Ask("ads")["showing"], true) << "the revive video plays";
  EXPECT_EQ(game.Ask("ads watch")["ok"], true);
  // The countdown runs 3 s of real time (180 frames) from the end of the video.
  game.Ask("step 30");
  Json paused = game.Ask("state");
  EXPECT_EQ(paused["state"], "Pause") << "the countdown before play resumes";
  EXPECT_EQ(paused["timeScale"], 0.0);
  // Just past the countdown the autopilot takes over: the revived spinner drives on towards the
  // platform centre, which it was turned to face when it was put back.
  game.Ask("step 155");
  Json resumed = game.Ask("state");
  ASSERT_TRUE(resumed["state"] == "Start" || resumed["state"] == "Won") << resumed.dump();
  EXPECT_EQ(resumed["timeScale"], 1.0);

  // The match plays on to its end: a win advances the mission; a second fall after the taken
  // revive keeps the mission and offers the level skip instead of another revive.
  Json end = game.Ask("pilot 120");
  ASSERT_TRUE(end["state"] == "Won" || end["state"] == "Over") << end.dump();
  if (end["state"] == "Won") {
    EXPECT_EQ(game.Ask("state")["mission"], 7) << "the win after the revive advances the mission";
  } else {
    game.Ask("run 2.5");
    EXPECT_EQ(game.Ask("state")["mission"], 6);
    Json skip = game.Ask("ui skipLevelRect");
    EXPECT_GT(skip["anchoredPosition"][1].get<float>(), 0)
        << "no second revive in one match: " << skip.dump();
  }
  game.Ask("quit");
  EXPECT_EQ(game.Process().Wait(std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace sf::test
