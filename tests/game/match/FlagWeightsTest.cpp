// The remote "flags" weights that fill the bots' flag bag: a weight above
// 1000 is capped at 1000 with a warning that names the flag and the value;
// negative and non-numeric weights leave their flag out, as before, and the
// other flags of the table keep their weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::ArenaFixture;

constexpr int kIN = 18, kUS = 0;  // indices in PlayersSpawner::flags

struct WeightCase {
  const char* name;
  const char* weight;   // the JSON of the weight of "IN"
  int draws;            // how often "IN" is in the bag
  const char* warning;  // part of the warning line; "" when there is none
};

class FlagWeights : public ArenaFixture, public ::testing::WithParamInterface<WeightCase> {
 protected:
  int Draws(int flag) {
    const auto& bag = Spawner().flagPriorities;
    return static_cast<int>(std::count(bag.begin(), bag.end(), flag));
  }
};

TEST_P(FlagWeights, FillTheBagWithHeavyWeightsCappedAndBadOnesLeftOut) {
  const WeightCase& c = GetParam();
  remote.fetched[K::RemoteConfig::flags] = std::string(R"({"US":"2","IN":)") + c.weight + "}";
  game.Boot();
  game.Step(2);  // the fetch completes
  LogCapture log;
  Spawner().InitFlags();
  EXPECT_EQ(Draws(kIN), c.draws);
  EXPECT_EQ(Draws(kUS), 2) << "the other flags keep their weights";
  EXPECT_EQ(Spawner().flagPriorities.size(), static_cast<size_t>(c.draws + 2));
  if (*c.warning) {
    EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
  } else {
    EXPECT_FALSE(log.Contains("Remote value of 'flags'")) << "a weight from 0 to 1000 is taken as it is";
  }
}

INSTANTIATE_TEST_SUITE_P(
    RemoteFlags, FlagWeights,
    ::testing::Values(
        WeightCase{"Zero", R"("0")", 0, ""}, WeightCase{"Seven", R"("7")", 7, ""},
        WeightCase{"JustBelowCap", R"("999")", 999, ""}, WeightCase{"AtCap", R"("1000")", 1000, ""},
        WeightCase{"JustAboveCap", R"("1001")", 1000, "the weight 1001 of 'IN' is above 1000; using 1000"},
        WeightCase{"FarAboveCap", R"("250000")", 1000, "the weight 250000 of 'IN' is above 1000; using 1000"},
        WeightCase{"Overflowing", R"("99999999999")", 1000, "the weight 99999999999 of 'IN' is above 1000"},
        WeightCase{"MinusOne", R"("-1")", 0, "the weight of 'IN' is not a whole number from 0 to 1000"},
        WeightCase{"LargeNegative", R"("-5000")", 0,
                   "the weight of 'IN' is not a whole number from 0 to 1000"},
        WeightCase{"Word", R"("ten")", 0, "the weight of 'IN' is not a whole number from 0 to 1000"},
        WeightCase{"EmptyText", R"("")", 0, "the weight of 'IN' is not a whole number from 0 to 1000"},
        WeightCase{"Fraction", R"("2.5")", 0, "the weight of 'IN' is not a whole number from 0 to 1000"},
        WeightCase{"NumberNotText", R"(5000)", 0, "the weight of 'IN' is not a whole number from 0 to 1000"}),
    test::CaseName());

}  // namespace
}  // namespace sf
