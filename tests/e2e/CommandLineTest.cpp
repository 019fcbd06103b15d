// The spinfall command line: a short headless run prints where the game
// stands, --size lays a headless game out for that window, --frame-rate and
// --frame-jitter set a headless game's frames, --version and --help answer
// and exit cleanly, bad options fail with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ConsoleSession.h"

namespace sf::test {
namespace {

// Drives the real binary as a child process in two ways: one-shot launches that run to exit and
// hand back exit code and output, and console sessions that put questions to a running game and
// read JSON answers. Runs that start a game, or try to, get their own temporary data folder, so
// saved progress from one never reaches another. The rejected command lines are rows of a table:
// placeholders in a row become real paths in that run's folder, then one shared test launches it
// and reads the message from a stderr file.
struct Outcome {
  int exitCode;
  std::string output;
};

// Input is closed first, so a child that reads it meets end of file. Output is drained before the
// exit code is collected, because a child blocked on a full pipe would never exit. Stderr stays
// out of the returned output and is dropped unless the caller names a file for it.
Outcome Launch(const std::vector<std::string>& args, const std::string& stderrPath = "/dev/null") {
  ChildProcess process(SPINFALL_BINARY, args, stderrPath);
  process.CloseInput();
  std::string output = process.ReadAll();
  return {process.Wait(), output};
}

TEST(CommandLine, HeadlessRunPrintsOneLineSummary) {
  TempFolder data;
  Outcome run = Launch({"--headless", "--frames", "10", "--data-dir", data.Path().string()});
  EXPECT_EQ(run.exitCode, 0);
  // Must stop the test here: on empty output size() - 1 wraps round to npos, which is also what
  // find returns, and the one-line check below would pass.
  ASSERT_FALSE(run.output.empty());
  // The first newline must also be the last character, which rules out both a second line and a
  // missing line end.
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  // With exceptions off, malformed text gives a discarded value, which the is_object check then
  // reports along with the output.
  auto summary = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << run.output;
  EXPECT_EQ(summary["state"], "Idle");
  EXPECT_EQ(summary["frames"], 10);
  EXPECT_EQ(summary["mission"], 1);
  EXPECT_EQ(summary["coins"], 500);
}

TEST(CommandLine, SizeLaysTheHeadlessScreensOutForThatWindow) {
  TempFolder data;
  ConsoleSession game(data.Path(), {"--size", "960x540"});
  nlohmann::json state = game.Ask("state");
  ASSERT_EQ(state["ok"], true) << state.dump();
  EXPECT_NEAR(state["camera"]["aspect"].get<double>(), 960.0 / 540.0, 1e-3);
  nlohmann::json play = game.Ask("ui playButton");
  ASSERT_EQ(play["ok"], true) << play.dump();
  EXPECT_NEAR(play["center"][0].get<double>(), 480, 1) << "the middle of a 960 pixel wide window";
  EXPECT_EQ(play["visible"], true);
  game.Ask("quit");
}

TEST(CommandLine, FrameRateAndJitterSetTheHeadlessFrames) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    double rate;
    bool steady;
  } cases[] = {
      {"the default", {}, 60, true},
      {"a slow tab", {"--frame-rate", "15"}, 15, true},
      {"a fast phone", {"--frame-rate", "120"}, 120, true},
      {"a busy phone", {"--frame-rate", "30", "--frame-jitter", "0.5"}, 30, false},
  };
  // Enough frames for the jittered case to show both its spread and its average.
  constexpr int kFrames = 60;
  for (const Case& c : cases) {
    TempFolder data;
    ConsoleSession game(data.Path(), c.args);
    std::vector<double> times;  // of each frame
    // The clock may already have run before the first step, so each frame's length is taken as the
    // difference between two successive readings.
    double before = game.Ask("state")["realtime"].get<double>();
    for (int i = 0; i < kFrames; ++i) {
      double after = game.Ask("step")["realtime"].get<double>();
      times.push_back(after - before);
      before = after;
    }
    game.Ask("quit");
    const auto [shortest, longest] = std::minmax_element(times.begin(), times.end());
    if (c.steady) {
      // Holding both the shortest and the longest frame to 1/rate holds every frame between them
      // too; an average would hide a short frame cancelling a long one.
      EXPECT_NEAR(*shortest, 1 / c.rate, 1e-9) << c.what;
      EXPECT_NEAR(*longest, 1 / c.rate, 1e-9) << c.what;
    } else {
      // At 30 frames a second the spread must exceed 0.2 / 30, about 6.7 ms.
      EXPECT_GT(*longest - *shortest, 0.2 / c.rate) << c.what << ": the frames vary";
      // Here `before` is the clock after the last step, not a difference, so the divisor is 61:
      // the 60 steps and one frame ahead of them. The result may lie 10 ms either side of 33.3 ms.
      EXPECT_NEAR(before / (kFrames + 1), 1 / c.rate, 0.3 / c.rate) << c.what << ": around 1/rate";
    }
  }
}

TEST(CommandLine, VersionAndHelpAnswerAndExitCleanly) {
  Outcome version = Launch({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("spinfall "), std::string::npos) << version.output;

  Outcome help = Launch({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--headless", "--automation", "--data-dir", "--seed", "--frames", "--log-level",
                             "--size", "--frame-rate", "--frame-jitter"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

struct OptionCase {
  const char* name;
  std::vector<std::string> args;
  const char* says = "";  ///< part of the message, when the case checks it
};

class BadOption : public ::testing::TestWithParam<OptionCase> {};

// These texts are searched for word for word in stderr, so rewording a message in the binary means
// changing it here as well.
constexpr const char* kRateRange = "--frame-rate: the frame rate is frames per second, from 5 to 1000";
constexpr const char* kJitterRange =
    "--frame-jitter: the frame jitter is a number from 0 (steady frames) to 1";

// The upper limit is 2^64 - 1; the SeedPast64Bits row passes the next number up.
constexpr const char* kSeedRange = "--seed: the seed is a whole number from 0 to 18446744073709551615";
constexpr const char* kFifo = "it is a FIFO, not a regular file";

/// The case's arguments with "{fifo}" made a FIFO in `data` and "{data}/" its folder.
std::vector<std::string> InFolder(std::vector<std::string> args, const TempFolder& data) {
  // `args` is the function's own copy, so the shared table row keeps its placeholders.
  for (std::string& arg : args) {
    if (arg == "{fifo}") {
      arg = (data / "pipe").string();
      // Repeated "{fifo}" arguments share one pipe, and mkfifo would fail on a path that exists.
      if (!std::filesystem::exists(arg)) mkfifo(arg.c_str(), 0600);
    } else if (arg.rfind("{data}/", 0) == 0) {
      // Drops the seven characters of "{data}/", so "{data}/lab" becomes "lab" inside the folder.
      arg = (data / arg.substr(7)).string();
    }
  }
  return args;
}

TEST_P(BadOption, FailsWithAMessage) {
  TempFolder data;
  std::vector<std::string> args = InFolder(GetParam().args, data);  // a FIFO: bounded by Launch's timeouts
  // Appended last, so in the SeedWithoutValue row --seed is followed directly by --data-dir.
  args.insert(args.end(), {"--data-dir", data.Path().string()});
  Outcome run = Launch(args, (data / "stderr.log").string());
  EXPECT_NE(run.exitCode, 0);
  const std::string message = TempFolder::ReadFile(data / "stderr.log");
  EXPECT_FALSE(message.empty()) << "says what is wrong";
  EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  // A refusal has to come before any progress is stored, so a non-zero exit after the game had
  // opened its database would still fail here.
  EXPECT_FALSE(std::filesystem::exists(data / "progress.db")) << "the game did not start";
}

// Numeric rows sit at or near the limits, such as 4 and 1001 for a rate of 5 to 1000. Seed, rate
// and jitter are also tried under `lab`, so a change to one command's option handling shows up
// separately.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOption,
    ::testing::Values(
        OptionCase{"UnknownOption", {"--bogus"}},
        OptionCase{"FramesNotANumber", {"--headless", "--frames", "many"}},
        OptionCase{"FramesNegative", {"--headless", "--frames", "-5"}},
        OptionCase{"UnknownLogLevel", {"--log-level", "loud"}},
        OptionCase{"SeedWithoutValue", {"--headless", "--seed"}},
        OptionCase{"SeedNegative", {"--headless", "--seed", "-1"}, kSeedRange},
        OptionCase{"SeedPast64Bits", {"--headless", "--seed", "18446744073709551616"}, kSeedRange},
        OptionCase{"SeedNotANumber", {"--headless", "--seed", "0x10"}, kSeedRange},
        OptionCase{"LabSeedNegative", {"lab", "--out", "{data}/lab", "--seed", "-1"}, kSeedRange},
        OptionCase{"RecordsFifo", {"--autoplay", "--records", "{fifo}"}, kFifo},
        OptionCase{"RecordsDevice", {"--autoplay", "--records", "/dev/full"}, "it is a device"},
        OptionCase{"ScriptFifo", {"--screenshot", "{data}/shot.png", "--script", "{fifo}"}, kFifo},
        OptionCase{"LabRemoteConfigFifo", {"lab", "--out", "{data}/lab", "--remote-config", "{fifo}"}, kFifo},
        OptionCase{"StrayArgument", {"stray-argument"}},
        OptionCase{"SizeWithoutHeight", {"--headless", "--size", "960"}},
        OptionCase{"SizeZeroWidth", {"--headless", "--size", "0x540"}},
        OptionCase{"SizeThreeNumbers", {"--headless", "--size", "960x540x2"}},
        OptionCase{"SizeNegativeWidth", {"--headless", "--size", "-960x540"}},
        OptionCase{"SizeTooWide", {"--headless", "--size", "99999999999x540"}},
        OptionCase{"FrameRateTooSlow", {"--headless", "--frame-rate", "4"}, kRateRange},
        OptionCase{"FrameRateTooFast", {"--autoplay", "--frame-rate", "1001"}, kRateRange},
        OptionCase{"FrameRateNotANumber", {"--automation", "--frame-rate", "nan"}, kRateRange},
        OptionCase{"FrameRateWithUnits", {"--headless", "--frame-rate", "30fps"}, kRateRange},
        OptionCase{"FrameJitterNegative", {"--headless", "--frame-jitter", "-0.1"}, kJitterRange},
        OptionCase{"FrameJitterAboveOne", {"--headless", "--frame-jitter", "1.5"}, kJitterRange},
        OptionCase{"LabFrameRateTooSlow", {"lab", "--frame-rate", "0"}, kRateRange},
        OptionCase{"LabFrameJitterAboveOne", {"lab", "--frame-jitter", "2"}, kJitterRange}),
    CaseName());

// Files the game reads or writes on the side: one that is a FIFO is refused with a warning and
// the run goes on without it, instead of waiting for the other end (Launch's timeouts bound it).
TEST(CommandLine, GameFilesThatAreFifosAreRefusedAndTheRunGoesOn) {
  for (const char* option : {"--remote-config", "--transition", "--analytics-log"}) {
    TempFolder data;
    std::vector<std::string> args = InFolder({"--headless", "--frames", "120", option, "{fifo}"}, data);
    args.insert(args.end(), {"--data-dir", data.Path().string()});
    Outcome run = Launch(args, (data / "stderr.log").string());
    // Both checks are needed: a clean exit alone would also come from silently skipping the file,
    // and the warning alone from a run that then gave up.
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_NE(TempFolder::ReadFile(data / "stderr.log").find(kFifo), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace sf::test
