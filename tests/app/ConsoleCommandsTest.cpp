// Reading commands: bad lines are answered with an error and the session goes
// on, saved values are typed the way the value was written, and a session
// read from a stream ends at quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/ConsoleHarness.h"

namespace sf::test {
namespace {

using Json = ConsoleHarness::Json;

struct BadLine {
  const char* name;
  const char* line;
};

// googletest builds a new fixture for each case, so no bad line can influence the one after it.
class BadCommand : public ::testing::TestWithParam<BadLine> {
 protected:
  ConsoleHarness console;
};

TEST_P(BadCommand, IsAnsweredWithAnErrorAndChangesNothing) {
  console.Send("step 2");
  Json before = console.Send("state");
  Json answer = console.Send(GetParam().line);
  // The lookups below need an object: operator[] with a text key throws on an array or a number.
  ASSERT_TRUE(answer.is_object()) << "one JSON object per answer";
  EXPECT_EQ(answer["ok"], false);
  ASSERT_TRUE(answer["error"].is_string());
  EXPECT_FALSE(answer["error"].get<std::string>().empty());
  // Exactly the two members ok and error: a rejected command must not also hand back part of a
  // result, such as a frame count.
  EXPECT_EQ(answer.size(), 2u) << answer.dump();

  Json after = console.Send("state");
  EXPECT_EQ(after["ok"], true) << "the console goes on";
  // Frame and state are compared with the snapshot, so a line such as "step 2x" fails the test if
  // its leading 2 is run before the x is noticed.
  EXPECT_EQ(after["frame"], before["frame"]);
  EXPECT_EQ(after["state"], before["state"]);
  EXPECT_FALSE(console.GetApp().QuitRequested());
}

// The large numbers fail for different reasons: "step 99999999999999999999" exceeds 64 bits, "run
// 1e999" exceeds a double, and "setpref Coins 99999999999" fits 64 bits but not the 32-bit int
// that coins are stored as. NaN has a case of its own because it passes a check written as value <
// 0.
INSTANTIATE_TEST_SUITE_P(
    Console, BadCommand,
    ::testing::Values(
        BadLine{"UnknownCommand", "bogus"}, BadLine{"UpperCaseStep", "STEP"},
        BadLine{"StepNotANumber", "step abc"}, BadLine{"StepNegative", "step -1"},
        BadLine{"StepFraction", "step 1.5"}, BadLine{"StepTrailingLetter", "step 2x"},
        BadLine{"StepTooLarge", "step 99999999999999999999"}, BadLine{"RunWithoutSeconds", "run"},
        BadLine{"RunNotANumber", "run fast"}, BadLine{"RunNegative", "run -1"}, BadLine{"RunNaN", "run nan"},
        BadLine{"RunInfinite", "run inf"}, BadLine{"RunOverflowing", "run 1e999"},
        BadLine{"RunTooLong", "run 100000"}, BadLine{"PrefWithoutKey", "pref"},
        BadLine{"SetPrefWithoutKey", "setpref"}, BadLine{"SetPrefWithoutValue", "setpref Coins"},
        BadLine{"SetPrefUnterminatedText", "setpref Name \"unterminated"},
        BadLine{"SetPrefTextThenMore", "setpref Name \"a\" b"}, BadLine{"FocusWithoutState", "focus"},
        BadLine{"FocusUnknownState", "focus maybe"}, BadLine{"GmWithoutCommand", "gm"},
        BadLine{"GmUnknownCommand", "gm fly"}, BadLine{"SetPrefCoinsTooLarge", "setpref Coins 99999999999"},
        BadLine{"SetPrefCoinsTooSmall", "setpref Coins -99999999999"},
        // Words after a command's arguments are a mistake in the script, not something to skip.
        BadLine{"StepThenMore", "step 2 3"}, BadLine{"RunThenMore", "run 1 s"},
        BadLine{"StateThenMore", "state now"}, BadLine{"QuitThenMore", "quit now"},
        BadLine{"ReloadThenMore", "reload 2"}, BadLine{"GmPlayThenMore", "gm play now"},
        BadLine{"DragThenMore", "drag 0 0.1 5 5"}, BadLine{"FocusThenMore", "focus on off"},
        BadLine{"ClockThenMore", "clock real 5"}, BadLine{"AdsReadyThenMore", "ads ready 1 0"},
        BadLine{"AdsErrorThenMore", "ads error twice"}, BadLine{"HelpThenMore", "help step"},
        BadLine{"KeyThenMore", "key enter enter"}, BadLine{"TypeWithoutAFocusedField", "type hello"}),
    CaseName());

TEST(Console, ErrorsNameTheUsage) {
  ConsoleHarness console;
  EXPECT_NE(console.Send("step abc")["error"].get<std::string>().find("step [FRAMES]"), std::string::npos);
  EXPECT_NE(console.Send("bogus")["error"].get<std::string>().find("bogus"), std::string::npos);
}

TEST(Console, AnswersBadTextWithValidJson) {
  ConsoleHarness console;
  // The bytes 0xFF and 0xFE never occur in UTF-8. The error for an unknown command repeats the
  // word, and nlohmann's dump throws on invalid UTF-8 by default, so an answer that copied the
  // bytes unchanged could not be written out as JSON.
  Json answer = console.Send("bogus\xff\xfe");
  ASSERT_TRUE(answer.is_object());
  EXPECT_EQ(answer["ok"], false);
}

// --- saved values ---------------------------------------------------------------

struct PrefCase {
  const char* name;
  const char* line;
  const char* key;
  Json value;  // an int or a string, as it must be stored
};

class SetPref : public ::testing::TestWithParam<PrefCase> {
 protected:
  ConsoleHarness console;
};

TEST_P(SetPref, StoresTheValueWithTheKindItWasWrittenAs) {
  const PrefCase& c = GetParam();
  Json answer = console.Send(c.line);
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answer["key"], c.key);
  EXPECT_EQ(answer["value"], c.value);

  // The store is asked directly because the answer alone would not prove what was kept: the digits
  // of "123" must be held as a std::string, while 1200 must be held as an int.
  auto raw = console.GetApp().Store().Raw(c.key);
  ASSERT_TRUE(raw.has_value());
  // The kind of the expected JSON value selects the branch, so a new case has to give Json(7) for
  // a number and Json("7") for a text.
  if (c.value.is_number_integer()) {
    ASSERT_TRUE(std::holds_alternative<int>(*raw));
    EXPECT_EQ(std::get<int>(*raw), c.value.get<int>());
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(*raw));
    EXPECT_EQ(std::get<std::string>(*raw), c.value.get<std::string>());
  }
  Json read = console.Send(std::string("pref ") + c.key);
  EXPECT_EQ(read["value"], c.value);
}

// An unquoted value becomes an int only when all of it is a whole number, so 12abc and 1.5 stay
// texts. Unquoted text loses the whitespace at its ends but keeps what is inside, as the three
// spaces in "spaced   out" show. In quotes, \" stands for a plain quote, so PurchasedSpinners
// receives ["0", "1"].
INSTANTIATE_TEST_SUITE_P(
    Console, SetPref,
    ::testing::Values(
        PrefCase{"Coins", "setpref Coins 1200", "Coins", Json(1200)},
        PrefCase{"NegativeLoseStreak", "setpref LoseStreak -3", "LoseStreak", Json(-3)},
        PrefCase{"LargestCoins", "setpref Coins 2147483647", "Coins", Json(2147483647)},
        PrefCase{"DigitsInQuotesName", "setpref Name \"123\"", "Name", Json("123")},
        PrefCase{"ListInQuotes", R"(setpref PurchasedSpinners "[\"0\", \"1\"]")", "PurchasedSpinners",
                 Json(R"(["0", "1"])")},
        PrefCase{"EmptyName", "setpref Name \"\"", "Name", Json("")},
        PrefCase{"UnquotedTwoWordName", "setpref Name Big Spinner", "Name", Json("Big Spinner")},
        PrefCase{"UnquotedNameTrimmed", "setpref Name   spaced   out  ", "Name", Json("spaced   out")},
        PrefCase{"DigitsThenLettersName", "setpref Name 12abc", "Name", Json("12abc")},
        PrefCase{"FractionName", "setpref Name 1.5", "Name", Json("1.5")},
        PrefCase{"UnquotedList", R"(setpref Wins ["0","1"])", "Wins", Json(R"(["0","1"])")},
        // Every whitespace character separates and trims alike.
        PrefCase{"LeadingVerticalTab", "\vsetpref Coins 7", "Coins", Json(7)},
        PrefCase{"MixedWhitespace", "\f setpref\vCoins\f7\v", "Coins", Json(7)},
        PrefCase{"TabInsideName", "setpref\tName\vBig\tSpinner\f\r", "Name", Json("Big\tSpinner")}),
    CaseName());

TEST(Console, SetPrefOfTheOtherKindReplacesTheValue) {
  ConsoleHarness console;
  console.Send("setpref Coins 70");
  EXPECT_EQ(console.Send("setpref Coins \"70\"")["value"], "70");
  // The -1 is the fallback passed to GetInt, so getting it back shows that the text 70 is not
  // converted to a number.
  EXPECT_EQ(console.GetApp().Store().GetInt("Coins", -1), -1) << "the key now holds a text";
  EXPECT_EQ(console.Send("state")["coins"], 500) << "the game reads its default from a text";
}

TEST(Console, PrefOfAnAbsentKeyIsNull) {
  ConsoleHarness console;
  Json answer = console.Send("pref NoSuchKey");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["key"], "NoSuchKey");
  // This has to come before the lookup: operator[] on a non-const object inserts a null for a
  // missing key, and the null check would then pass without the member ever being sent.
  ASSERT_TRUE(answer.contains("value"));
  EXPECT_TRUE(answer["value"].is_null());
}

// --- a whole session read from a stream ------------------------------------------------

TEST(Console, ASessionAnswersEveryCommandLineAndEndsAtQuit) {
  ConsoleHarness console;
  // Of the ten lines, six are answered: the empty line, the comment and the line of spaces get
  // nothing, and the line after quit is not run. Rejected lines do count, so the indexes below
  // depend on them.
  std::vector<Json> answers = console.RunScript(
      "step 3\n"
      "\n"
      "# a comment gets no answer\n"
      "bogus command\n"
      "   \n"
      "setpref Coins 9\r\n"
      "step nope\n"
      "state\n"
      "quit\n"
      "step 100\n");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0]["frames"], 3);
  EXPECT_EQ(answers[1]["ok"], false);
  EXPECT_EQ(answers[2]["value"], 9) << "a Windows line end is not part of the value";
  EXPECT_EQ(answers[3]["ok"], false);
  EXPECT_EQ(answers[4]["coins"], 9);
  // One frame ran with the scene's start and three with "step 3"; the rejected "step nope" adds
  // none.
  EXPECT_EQ(answers[4]["frame"], 4);
  EXPECT_EQ(answers[5], Json({{"ok", true}}));
  EXPECT_TRUE(console.GetApp().QuitRequested());
  EXPECT_EQ(console.GetApp().GetWorld().GetClock().FrameCount(), 4u) << "nothing runs after quit";
}

TEST(Console, HelpListsEveryCommand) {
  ConsoleHarness console;
  Json answer = console.Send("help");
  ASSERT_EQ(answer["ok"], true);
  // Searching the dumped text keeps the test independent of how the list is structured.
  std::string all = answer["commands"].dump();
  for (const char* usage : {"step [FRAMES]", "run SECONDS", "pref KEY", "setpref KEY VALUE", "reload",
                            "focus on|off", "quit", "state", "gm play"})
    EXPECT_NE(all.find(usage), std::string::npos) << usage;
}

}  // namespace
}  // namespace sf::test
