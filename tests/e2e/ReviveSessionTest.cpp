// A revive as a player takes it, through `spinfall --automation`: lose a
// match, tap the revive offer, watch the video to its end, wait out the
// countdown, play on to the end of the match.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

namespace sf::test {
namespace {

using Json = nlohmann::json;

TEST(ReviveSession, LoseTakeTheReviveVideoResumeAfterTheCountdownAndPlayToTheEnd) {
  TempFolder data;
  ChildProcess game(SPINFALL_BINARY, {"--automation", "--ads", "ready", "--data-dir", data.Path().string()},
                    (data.Path() / "revive.log").string());
  ASSERT_TRUE(game.Started());
  auto ask = [&game](const std::string& command) {
    if (!game.WriteLine(command)) return Json(Json::value_t::discarded);
    auto line = game.ReadLine();
    return line ? Json::parse(*line, nullptr, false) : Json(Json::value_t::discarded);
  };
  ask("setpref GDPR 1");       // consent answered before
  ask("setpref MissionId 6");  // ten bots: most are down when the player falls
  ask("reload");
  EXPECT_EQ(ask("click playButton")["reachable"], true);
  ask("run 3");
  ask("drag 0.6 0.6 40");  // straight off the edge
  ask("run 5");            // the game-over sequence brings the offer
  Json over = ask("state");
  ASSERT_EQ(over["state"], "Over") << over.dump();
  Json offer = ask("ui reviveRect");
  ASSERT_EQ(offer["visible"], true) << "a first loss with a video ready offers the revive: " << offer.dump();

  EXPECT_EQ(ask("click reviveRect")["reachable"], true);
  EXPECT_EQ(ask("ads")["showing"], true) << "the revive video plays";
  EXPECT_EQ(ask("ads watch")["ok"], true);
  // The countdown runs 3 s of real time (180 frames) from the end of the video.
  ask("step 30");
  Json paused = ask("state");
  EXPECT_EQ(paused["state"], "Pause") << "the countdown before play resumes";
  EXPECT_EQ(paused["timeScale"], 0.0);
  // Just past the countdown the autopilot takes over: the spinner drives on the way it faced
  // when it fell, and one left alone reaches the edge again in a second or two.
  ask("step 155");
  Json resumed = ask("state");
  ASSERT_TRUE(resumed["state"] == "Start" || resumed["state"] == "Won") << resumed.dump();
  EXPECT_EQ(resumed["timeScale"], 1.0);

  // The match plays on to its end: a win advances the mission; a second fall after the taken
  // revive keeps the mission and offers the level skip instead of another revive.
  Json end = ask("pilot 120");
  ASSERT_TRUE(end["state"] == "Won" || end["state"] == "Over") << end.dump();
  if (end["state"] == "Won") {
    EXPECT_EQ(ask("state")["mission"], 7) << "the win after the revive advances the mission";
  } else {
    ask("run 2.5");
    EXPECT_EQ(ask("state")["mission"], 6);
    Json skip = ask("ui skipLevelRect");
    EXPECT_GT(skip["anchoredPosition"][1].get<float>(), 0) << "no second revive in one match: " << skip.dump();
  }
  ask("quit");
  EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace sf::test
