// The balance lab's plumbing: profile lists as the command line gives them,
// the split of a lab into jobs that share one plan, and the CSV row of a match.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay/AutoplayRunner.h"
#include "app/autoplay/LabCsv.h"
#include "app/autoplay/PilotProfile.h"
#include "app/lab/LabRun.h"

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

TEST(LabCsvRow, HoldsTheMatchWithItsFallsGapsAndShares) {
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
  r.falls = {{3.5, "player", "Ana, the \"Quick\""}, {9.0, "Suicide", "Bo;b"}, {30.0, "Cy", "Di>e"}};
  r.onScreen = {-1, 0.5f, 1.0f};
  // 21.00 is the longest gap between falls, from 9.0 to 30.0. The share 0.750 is the mean of 0.5
  // and 1.0; the -1 is left out of both cells. Commas, quotes, semicolons and ">" in names become
  // spaces, because the row uses them as separators.
  EXPECT_EQ(LabCsv::Row(r, 11),
            "11,newcomer,2,4,3,4,Won,41.25,1,4,41.25,3.50,21.00,"
            "3.50:player>Ana  the  Quick ;9.00:Suicide>Bo b;30.00:Cy>Di e,0.750,0.50;1.00");
  const std::string header = LabCsv::Header(), row = LabCsv::Row(r, 11);
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(row.begin(), row.end(), ','))
      << "one cell per column";
  MatchRecord quiet;
  quiet.result = "Over";
  // With no shares the mean is left blank, not written as zero.
  EXPECT_EQ(LabCsv::Row(quiet, 1), "1,expert,0,0,0,0,Over,0.00,0,0,0.00,,0.00,,,") << "no falls, no shares";
}

}  // namespace
}  // namespace sf::test
