// The balance lab's plumbing: profile lists as the command line gives them,
// the split of a lab into jobs that share one plan, the CSV row of a match,
// and what the match recorder reads of each fall in a real match.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/autoplay/AutoplayRunner.h"
#include "app/autoplay/LabCsv.h"
#include "app/autoplay/MatchRecorder.h"
#include "app/autoplay/PilotProfile.h"
#include "app/lab/LabRun.h"
#include "engine/app/FramePacing.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/KillReport.h"
#include "game/combat/PlayerScript.h"
#include "tests/support/ConsoleHarness.h"

namespace sf::test {
namespace {

// Names are matched exactly, including case, and repeats are kept. One unknown or empty entry
// refuses the whole list, so "expert," gives nothing rather than one profile.
TEST(PilotProfiles, ListsNameKnownProfilesInOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> names;  // empty: refused
  } cases[] = {
      {"expert", {"expert"}},
      {"expert,newcomer", {"expert", "newcomer"}},
      {"idle,idle", {"idle", "idle"}},
      {"", {}},
      {"expert,", {}},
      {"pro", {}},
      {"Expert", {}},
  };
  for (const Case& c : cases) {
    auto list = PilotProfile::List(c.text);
    std::vector<std::string> names;
    // A refused list leaves names empty, which is how the table above marks a refusal.
    if (list)
      for (const PilotProfile& p : *list) names.push_back(p.name);
    EXPECT_EQ(names, c.names) << "'" << c.text << "'";
  }
  PilotProfile newcomer = *PilotProfile::Named("newcomer");
  EXPECT_GE(newcomer.reactionMin, 0.3f);
  EXPECT_LE(newcomer.reactionMax, 0.5f);
  EXPECT_FALSE(PilotProfile::Idle().touches);
}

TEST(LabJobs, ShareTheMatchesAndOnePlanWithTheirOwnSeeds) {
  LabOptions o;
  o.matches = 10;
  o.jobs = 4;
  o.seed = 7;
  std::vector<LabJob> jobs = SplitLab(o);
  ASSERT_EQ(jobs.size(), 4u);
  std::vector<int> counts, offsets;
  for (const LabJob& j : jobs) counts.push_back(j.matches), offsets.push_back(j.planOffset);
  // Ten matches over four jobs are two each with two left over, and the first two jobs take those.
  // Each offset is the sum of the counts before it: 3, 3+3, 3+3+2.
  EXPECT_EQ(counts, (std::vector<int>{3, 3, 2, 2}));
  EXPECT_EQ(offsets, (std::vector<int>{0, 3, 6, 8})) << "each job goes on where the one before stops";
  // The fourth job gets the base seed plus its index, 7 + 3.
  EXPECT_EQ(jobs[3].seed, 10u);
  o.matches = 2;
  EXPECT_EQ(SplitLab(o).size(), 2u) << "no job without a match";
}

TEST(LabCsvRow, HoldsTheMatchWithItsFallsGapsSharesFrameTimingAndPlaces) {
  MatchRecord r;
  r.match = 2;
  r.mission = 4;
  r.profile = "newcomer";
  r.platform = 3;
  r.bots = 4;
  r.result = "Won";
  r.duration = 41.25;
  r.kills = 1;
  r.fallen = 4;
  r.playerSurvival = 41.25;
  r.falls = {{3.5, "player", "Ana, the \"Quick\"", FallPlace::OffPlatform},
             {9.0, "Suicide", "Bo;b", FallPlace::OnPlatform},
             {30.0, "Cy", "Di>e", FallPlace::Blast},
             {31.0, "Cy", "Eve", FallPlace::Unknown}};
  r.onScreen = {-1, 0.5f, 1.0f};
  const FrameTiming phone{30, 0.5};
  EXPECT_EQ(LabCsv::Row(r, 11, phone),
            "11,newcomer,2,4,3,4,Won,41.25,1,4,41.25,3.50,21.00,"
            "3.50:player>Ana  the  Quick ;9.00:Suicide>Bo b;30.00:Cy>Di e;31.00:Cy>Eve,0.750,0.50;1.00,"
            "30,0.5,off;on;blast;?");
  const std::string header = LabCsv::Header(), row = LabCsv::Row(r, 11, phone);
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(row.begin(), row.end(), ','))
      << "one cell per column";
  EXPECT_EQ(
      header.rfind("seed,profile,match,mission,platform,bots,result,duration,kills,fallen,player_survival,"
                   "first_fall,longest_gap,falls,onscreen_mean,onscreen_per_second,",
                   0),
      0u)
      << "the older columns keep their places: " << header;
  MatchRecord quiet;
  quiet.result = "Over";
  EXPECT_EQ(LabCsv::Row(quiet, 1, FrameTiming{}), "1,expert,0,0,0,0,Over,0.00,0,0,0.00,,0.00,,,,60,0,")
      << "no falls, no shares, no places";
}

// The recorder reads each new kill-feed row of a real match and looks its victim up: the player's
// spinner when the row says the player died, else the bot of that name, and takes where it was
// declared out from the victim's out spot.
TEST(MatchRecorderFalls, TakeEachVictimsOutSpot) {
  ConsoleHarness console;
  ASSERT_EQ(console.Send("gm play")["ok"], true);
  console.Send("run 2.5");  // the bots are in and play has begun
  World& world = console.GetApp().GetWorld();
  PlayerScript* player = world.FindBehaviour<PlayerScript>();
  std::vector<EnemyScript*> bots = world.FindBehaviours<EnemyScript>();
  ASSERT_NE(player, nullptr);
  ASSERT_GE(bots.size(), 3u);
  const std::string playerName = KillReport::PlayerName(world);
  // A bot that wears the player's name is still a bot.
  bots[2]->GetNode().SetName(playerName);

  auto spot = [](bool onPlatform, bool blast) {
    OutSpot s;
    s.onPlatform = onPlatform;
    s.blast = blast;
    return std::optional<OutSpot>(s);
  };
  struct Case {
    const char* what;
    SpinnerScript* victim;  // null: a name no spinner of the match wears
    std::optional<OutSpot> spot;
    FallPlace place;
  } cases[] = {
      {"a bot still on the platform", bots[0], spot(true, false), FallPlace::OnPlatform},
      {"a bot past the rim", bots[1], spot(false, false), FallPlace::OffPlatform},
      {"a bot blown up on the platform", bots[0], spot(true, true), FallPlace::Blast},
      {"a bot without an out spot", bots[1], std::nullopt, FallPlace::Unknown},
      {"a bot named as the player", bots[2], spot(true, false), FallPlace::OnPlatform},
      {"the player past the rim", player, spot(false, false), FallPlace::OffPlatform},
      {"the player still on the platform", player, spot(true, false), FallPlace::OnPlatform},
      {"the player without an out spot", player, std::nullopt, FallPlace::Unknown},
      {"nobody of the match", nullptr, std::nullopt, FallPlace::Unknown},
  };
  MatchRecorder recorder(console.GetApp());
  recorder.Begin();
  double at = 0;
  for (const Case& c : cases) {
    const bool isPlayer = c.victim == player;
    if (c.victim) c.victim->outSpot = c.spot;
    const std::string name = isPlayer ? playerName : c.victim ? c.victim->GetNode().Name() : "Nobody";
    KillReport::Suicide(Color::White(), name, isPlayer);
    recorder.Frame(at += 1);
    ASSERT_FALSE(recorder.Falls().empty()) << c.what;
    const Fall& fall = recorder.Falls().back();
    EXPECT_EQ(fall.place, c.place) << c.what;
    EXPECT_EQ(fall.victim, isPlayer ? Fall::kPlayer : name) << c.what;
  }
  EXPECT_EQ(recorder.Falls().size(), std::size(cases)) << "one fall per row";
}

}  // namespace
}  // namespace sf::test
