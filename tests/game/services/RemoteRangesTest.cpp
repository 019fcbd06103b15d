// Remote values outside what a designer could want, of the wrong type or not
// finite never reach the game: each falls back to its key's default with one
// warning naming the key and the value.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "game/services/LocalRemoteConfig.h"
#include "game/services/RemoteDefaults.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf {
namespace {

using test::GameHarness;
using test::ScriptedRemoteConfig;
using R = K::RemoteConfig;

// Sends remote values that are out of range, wrongly typed or malformed through a scripted fetch,
// or straight to the file parser, and checks what comes out. Number cases ask FBAnalytics once the
// fetch is done, then check the warning and the cached value. Text cases look at what Console and
// PlayersSpawner make of the values. Both set the service before Boot and step a frame so the
// fetch completes. The RemoteFile tests need no scene and check the parser's result and error
// text.
struct NumberCase {
  const char* name;
  const char* key;
  RemoteValue fetched;
  int expected;
};

class RemoteNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RemoteNumber, AnswersTheValueOnlyInsideItsRange) {
  const NumberCase& c = GetParam();
  ScriptedRemoteConfig service;
  service.fetched[c.key] = c.fetched;
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  h.Boot();
  h.Step();  // the fetch completes
  // Opened after the fetch, so the warning looked for has to come from the GetNumber call below.
  LogCapture log;
  EXPECT_EQ(FBAnalytics::GetNumber(c.key), c.expected);
  // Worked out from the row instead of stored in it: a value was rejected when the default came
  // back although something else was fetched. IntMax expects 75, the default, for 2147483647, so a
  // warning is due; InRange expects its own 80, so there must be none.
  const bool rejected = c.expected == RemoteDefault(c.key)->LongValue() && c.fetched != *RemoteDefault(c.key);
  EXPECT_EQ(log.Contains(std::string("Remote value of '") + c.key + "' is "), rejected);
  if (rejected) {
    // Looks for the first 20 characters only, so a warning that shortens a long value still
    // passes.
    EXPECT_TRUE(log.Contains(c.fetched.StringValue().substr(0, 20))) << "the warning names the value";
  }
  // -1 would mean that nothing was cached; no row expects it, so the two cannot be confused.
  EXPECT_EQ(h.Store().GetInt(c.key, -1), c.expected) << "the cache holds what the game used";
}

// 300 is still accepted for enemyImpactAdd. -2147483649 is one below the smallest int and would
// wrap to 2147483647 if cut to 32 bits. "1e308" is a finite double but far beyond an int, and
// "2.5" is refused, not rounded to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteNumber,
    ::testing::Values(NumberCase{"InRange", R::camFov, RemoteValue(80), 80},
                      NumberCase{"TextOfDigits", R::camPosZ, RemoteValue("-20"), -20},
                      NumberCase{"AtTheTop", R::enemyImpactAdd, RemoteValue(300), 300},
                      NumberCase{"IntMax", R::enemyImpactAdd, RemoteValue(int64_t{2147483647}), 75},
                      NumberCase{"BelowIntMin", R::enemyImpactAdd, RemoteValue(int64_t{-2147483649}), 75},
                      NumberCase{"Text", R::camAngle, RemoteValue("abc"), 55},
                      NumberCase{"Boolean", R::camPosY, RemoteValue(true), 14},
                      NumberCase{"List", R::camPosZ, RemoteValue("[]"), -10},
                      NumberCase{"Huge", R::playerImpactAdd, RemoteValue("1e308"), 100},
                      NumberCase{"Fraction", R::winDiffGamesCount, RemoteValue("2.5"), 15},
                      NumberCase{"Zero", R::winDiffGamesCount, RemoteValue(0), 15}),
    [](const auto& test) { return std::string(test.param.name); });

struct TextCase {
  const char* name;
  const char* key;
  const char* fetched;
};

class RemoteText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RemoteText, AValueOutsideItsRangeGivesTheDefaultRecord) {
  const TextCase& c = GetParam();
  ScriptedRemoteConfig service;
  service.fetched[c.key] = c.fetched;
  GameHarness h;
  h.GetWorld().SetService<RemoteConfigService>(&service);
  // Opened before Boot, unlike in the number cases, because these values are read while the scene
  // starts and refills, not by a call in the test.
  LogCapture log;
  h.Boot();
  h.Step();
  const Controllers& record = *Console::GetControllers();
  // Each case checks all the records, whichever key it spoils, so one bad value must not disturb
  // the others either.
  EXPECT_EQ(record.power, 6000);
  EXPECT_EQ(record.platformSize->front(), 30);
  EXPECT_EQ(record.winDiffAddStrong->front().val, 700);
  EXPECT_EQ(PlayersSpawner::GetNumPlayers(), 3) << "mission 1 of the default numPlayers";
  EXPECT_TRUE(log.Contains(std::string("Remote value of '") + c.key + "' cannot be used"));
}

// Most of these are well-formed and fail on their value alone: "-2147483648" fits an int, and
// "3.4e38" is just below the largest float, so parsing succeeds and only the range check can
// refuse them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteText,
    ::testing::Values(
        TextCase{"NoBots", R::numPlayers, R"(["0"])"}, TextCase{"ThousandBots", R::numPlayers, R"(["1000"])"},
        TextCase{"IntMinBots", R::numPlayers, R"(["-2147483648"])"},
        TextCase{"HugePlatform", R::platformSize, R"(["100000"])"},
        TextCase{"NegativePlatform", R::platformSize, R"(["-40"])"},
        TextCase{"StillSpinners", R::spinnerData,
                 R"({"power":"0","maxSpeed":"0","strong":"0","impactDur":"0","rotationSpeed":"0"})"},
        TextCase{"HugeStrength", R::winDiffStrong, R"([{"perc":"30","val":"3.4e38"}])"},
        TextCase{"DeepList", R::platformSize, "[[[[[[[[[[[[[[[[[[[[\"30\"]]]]]]]]]]]]]]]]]]]]"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RemoteFile, ANestedValueIsTurnedAwayBeforeAnyConversion) {
  // Balanced brackets, so depth is the only fault. Code that recursed once per level would need
  // 200,000 nested calls and could exhaust the stack.
  const std::string deep = "{\"camFov\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  LocalRemoteConfig::FileResult result = LocalRemoteConfig::ParseValuesText(deep, "remote.json");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("nests its values more than 17 deep"), std::string::npos) << result.error;

  // This is 2^64 - 1, above the largest int64_t, 9223372036854775807; forced into one it would
  // become -1. The file is still accepted, with the value kept as text.
  result = LocalRemoteConfig::ParseValuesText(R"({"camFov": 18446744073709551615})", "remote.json");
  // Stops the test here on failure, since at() below throws when the key is absent.
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.values.at("camFov").GetKind(), RemoteValue::Kind::Text)
      << "too large to wrap into a number";
}

TEST(RemoteFile, SaysWhetherTheTextIsNotJsonOrNotAnObject) {
  std::string randomBytes(4096, '\0');
  // A fixed seed gives the same bytes on every run. The unsigned 32-bit arithmetic wraps by
  // definition, so the sequence is also the same on every platform.
  uint32_t state = 25;
  for (char& c : randomBytes) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte, because the low bits of such a generator repeat after a very short
    // period.
    c = static_cast<char>(state >> 24);
  }
  // With this tail the text is both malformed and too deep; the expected answer is still that it
  // is not JSON.
  randomBytes += std::string(40, '[');  // deeper than any remote value may nest
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {randomBytes, "remote.json is not JSON"},
      {"camFov = 40", "remote.json is not JSON"},
      {"{\"camFov\": 40", "remote.json is not JSON"},
      {"[40]", "remote.json is not a JSON object of remote values"},
  };
  for (const auto& c : cases) {
    LocalRemoteConfig::FileResult result = LocalRemoteConfig::ParseValuesText(c.text, "remote.json");
    EXPECT_FALSE(result.ok);
    // Compares the whole message, so a text that parses but is no object, such as [40], cannot
    // pass with the wording for broken JSON.
    EXPECT_EQ(result.error, c.says) << c.text.substr(0, 40);
  }
}

}  // namespace
}  // namespace sf
