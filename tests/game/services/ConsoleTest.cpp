// The tuning record: filled at scene start before any consumer, refilled in
// place by a late fetch, and never half-filled by a remote text it cannot use.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/match/K.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "game/services/TuningReaders.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf {
namespace {

using test::GameHarness;
using test::ScriptedRemoteConfig;
using R = K::RemoteConfig;

// Runs Console against a scripted remote service and compares the Controllers record it fills with
// expected values. The scene tests put the service into the world before Boot or Load, then let
// the fetch complete while stepping or deliver it by hand. ExpectDefaultRecord is the shared
// yardstick: a faulted fetch and each bad value must end on exactly that record, while other tests
// check remote values being taken over. These lists restate the defaults as literals, so changing
// a default means changing them as well.
const std::vector<WinDiffStep> kDefaultMaxSpeed{{30, 1}, {60, 0.75f}, {80, 0.5f}, {100, 0.25f}};
const std::vector<WinDiffStep> kDefaultStrong{{30, 700}, {60, 550}, {80, 400}, {100, 200}};
const std::vector<int> kDefaultSizes{30, 35, 40, 30, 35, 45, 40, 40, 40, 35, 40, 45, 30};

void ExpectDefaultRecord(const Controllers& c) {
  EXPECT_EQ(c.camFov, 70);
  EXPECT_EQ(c.camAngle, 55);
  EXPECT_EQ(c.camPosY, 14);
  EXPECT_EQ(c.camPosZ, -10);
  EXPECT_EQ(c.platformSize, kDefaultSizes);
  EXPECT_EQ(c.power, 6000);
  EXPECT_EQ(c.maxSpeed, 5);
  EXPECT_EQ(c.strong, 500);
  // 0.2 has no exact binary form, so this field is compared with a tolerance; the whole numbers
  // around it compare exactly.
  EXPECT_FLOAT_EQ(c.impactDur, 0.2f);
  EXPECT_EQ(c.rotationSpeed, 1200);
  EXPECT_EQ(c.enemyImpactAdd, 75);
  EXPECT_EQ(c.playerImpactAdd, 100);
  EXPECT_EQ(c.winDiffgamesCount, 15);
  EXPECT_EQ(c.winDiffAddMaxSpeed, kDefaultMaxSpeed);
  EXPECT_EQ(c.winDiffAddStrong, kDefaultStrong);
}

/// A consumer that copies a value in its Start, as spinners do.
struct Copier : Behaviour {
  float copiedPower = -1;
  // The result tells three outcomes apart: -1 when Start never ran, -2 when it ran without a
  // record, otherwise the power found there.
  void Start() override { copiedPower = Console::GetControllers() ? Console::GetControllers()->power : -2; }
};

TEST(Console, WithoutRemoteDataTheRecordHoldsExactlyTheDefaults) {
  // Declared before the harness and so destroyed after it: the world keeps a plain pointer to the
  // service.
  ScriptedRemoteConfig service;
  service.outcome = FetchOutcome::Faulted;
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  h.Boot();
  ASSERT_NE(Console::GetControllers(), nullptr);
  ExpectDefaultRecord(*Console::GetControllers());
}

TEST(Console, FillsBeforeConsumersStartAndALateFetchRefillsInPlace) {
  ScriptedRemoteConfig service;
  // Holds the fetch back until DeliverFetch, so the consumer's Start meets the defaults.
  service.autoDeliver = false;
  service.fetched[R::spinnerData] =
      R"({"power":"7000","maxSpeed":"6","strong":"450","impactDur":"0.25","rotationSpeed":"900"})";
  // Two sizes against thirteen defaults: the expected {45, 20} shows that the list is replaced,
  // not merged.
  service.fetched[R::platformSize] = R"(["45","20"])";
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  // Load, not Boot, leaves room to add the consumer before the first frame, in which its Start
  // runs.
  h.Load();
  auto& copier = h.GetWorld().CreateNode("spinner").AddBehaviour<Copier>();
  h.Step();
  EXPECT_EQ(copier.copiedPower, 6000) << "the console filled the record before the consumer started";
  // Kept across the delivery to show that pointers held by consumers still lead to the current
  // record.
  Controllers* record = Console::GetControllers();
  service.DeliverFetch();
  EXPECT_EQ(Console::GetControllers(), record) << "the same record, refilled";
  EXPECT_EQ(record->power, 7000);
  EXPECT_FLOAT_EQ(record->impactDur, 0.25f);
  EXPECT_EQ(record->platformSize, (std::vector<int>{45, 20})) << "a remote list keeps its length and order";
  EXPECT_EQ(copier.copiedPower, 6000) << "copies taken at start stay";
}

TEST(Console, AWinRateRowAbove100IsKeptToBeNeverChosenAndTheOtherRowsCount) {
  ScriptedRemoteConfig service;
  // The 150 row stands before the 40 row and must stay there: rows keep the order they were sent
  // in. A win rate cannot exceed 100 percent, so such a row is harmless and needs no warning.
  service.fetched[R::winDiffStrong] = R"([{"perc":"150","val":"900"},{"perc":"40","val":"300"}])";
  service.fetched[R::winDiffMaxSpeed] = R"([{"perc":"101","val":"3"}])";
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  LogCapture log;
  h.Boot();
  h.Step(2);  // the fetch completes and the console refills
  const Controllers& c = *Console::GetControllers();
  EXPECT_EQ(c.winDiffAddStrong, (std::vector<WinDiffStep>{{150, 900}, {40, 300}}));
  EXPECT_EQ(c.winDiffAddMaxSpeed, (std::vector<WinDiffStep>{{101, 3}}));
  EXPECT_FALSE(log.Contains("Remote value of 'winDiff")) << "a row above 100 is no fault";
}

TEST(Console, TheRecordIsAbsentWithoutAConsole) {
  // A world with no Console in it has no record, so callers have to be ready for null, as Copier
  // is.
  World world;
  EXPECT_EQ(Console::GetControllers(), nullptr);
}

struct BadValue {
  const char* name;
  const char* key;
  const char* text;
};

class ConsoleBadRemoteValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(ConsoleBadRemoteValue, FallsBackToTheKeysDefaultWithOneLineNamingIt) {
  const BadValue& bad = GetParam();
  ScriptedRemoteConfig service;
  service.fetched[bad.key] = bad.text;
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  h.Boot();
  h.Step(2);  // the fetch completes and the console refills
  // Opened only now, so warnings from the fills during Boot and the fetch are not counted.
  LogCapture log;
  // Spoils one field, so finding 70 there afterwards proves that the call below really wrote the
  // record.
  Console::GetControllers()->camFov = 0;
  h.GetWorld().FindBehaviour<Console>()->SetConsoleValues();
  ExpectDefaultRecord(*Console::GetControllers());
  size_t lines = 0;
  // Counts the lines instead of asking whether one exists, because a warning repeated within a
  // single refill must fail too.
  for (const std::string& l : log.Lines())
    if (l.find("Remote value of '" + std::string(bad.key) + "'") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u);
}

// The blanks make the text long while leaving it well-formed JSON: 1 + 70000 + 4 = 70005
// characters.
std::string Enormous() { return "[" + std::string(70000, ' ') + "\"1\"]"; }

// Numbers must arrive as JSON strings, so [30,35] is refused. One bad element spoils its whole
// value: ["30","x"] gives the default list, not a list of 30 alone. 99999999999 is all digits but
// lies beyond the largest int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    EveryJsonKey, ConsoleBadRemoteValue,
    ::testing::Values(
        BadValue{"PlatformSizeNotJson", R::platformSize, "not json"},
        BadValue{"PlatformSizeNumbers", R::platformSize, "[30,35]"},
        BadValue{"PlatformSizeEmpty", R::platformSize, "[]"},
        BadValue{"PlatformSizeObject", R::platformSize, R"({"a":"1"})"},
        BadValue{"PlatformSizeWord", R::platformSize, R"(["30","x"])"},
        BadValue{"PlatformSizeOverflowing", R::platformSize, R"(["99999999999"])"},
        BadValue{"MaxSpeedNumericPerc", R::winDiffMaxSpeed, R"([{"perc":30,"val":"1"}])"},
        BadValue{"MaxSpeedWithoutVal", R::winDiffMaxSpeed, R"([{"perc":"30"}])"},
        BadValue{"MaxSpeedEmpty", R::winDiffMaxSpeed, "[]"},
        BadValue{"MaxSpeedNotObjects", R::winDiffMaxSpeed, R"(["30"])"},
        BadValue{"StrongWordPerc", R::winDiffStrong, R"([{"perc":"a","val":"1"}])"},
        BadValue{"StrongUnclosed", R::winDiffStrong, "{"},
        BadValue{"StrongNegativePerc", R::winDiffStrong, R"([{"perc":"-1","val":"1"}])"},
        BadValue{"StrongCommaDecimal", R::winDiffStrong, R"([{"perc":"30","val":"1,5"}])"},
        BadValue{"SpinnerDataNumericPower", R::spinnerData, R"({"power":6000})"},
        BadValue{"SpinnerDataWithoutRotationSpeed", R::spinnerData,
                 R"({"power":"6000","maxSpeed":"5","strong":"500","impactDur":"0.2"})"},
        BadValue{"SpinnerDataList", R::spinnerData, R"(["6000"])"},
        BadValue{"SpinnerDataInfinitePower", R::spinnerData,
                 R"({"power":"inf","maxSpeed":"5","strong":"500","impactDur":"0.2","rotationSpeed":"1"})"},
        BadValue{"SpinnerDataEmpty", R::spinnerData, ""}),
    test::CaseName());

TEST(ConsoleBadRemoteValueSize, AnEnormousTextIsRefused) {
  EXPECT_FALSE(ParseWinDiff(Enormous(), K::RemoteConfig::winDiffStrong).has_value());
}

}  // namespace
}  // namespace sf
