// The shipped stand-ins: remote values from a file, completed on the main
// thread after the latency; analytics delivered as flushed JSON lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/match/K.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LocalRemoteConfig.h"
#include "tests/support/FileSizeLimit.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

// Exercises LocalRemoteConfig and AnalyticsLog, with real files where a case needs them. The
// config tests drive time by hand: they start a fetch, call Pump with chosen times and receive the
// outcome in a callback run from Pump. The log tests write events, then look at the file, the
// captured program log or the events held in memory. TempDir supplies the files: process id and
// counter keep folders apart between and within processes, and its destructor deletes everything,
// so it is declared before whatever uses its paths.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() /
            ("spinfall-rc-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  fs::path File(const std::string& name, const std::string& content) const {
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // the path is returned.
    std::ofstream(path_ / name) << content;
    return path_ / name;
  }
  const fs::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

// Starts a fetch at time 0 and pumps through the given times; an empty result means it had not
// completed. The callback writes to a local variable here, so the last time must lie past the
// latency: a fetch still pending on return would later write to a variable that is gone.
std::optional<FetchOutcome> FetchAt(LocalRemoteConfig& rc, std::vector<double> pumps) {
  std::optional<FetchOutcome> outcome;
  rc.Pump(0);
  rc.Fetch([&](FetchOutcome o) { outcome = o; });
  for (double t : pumps) rc.Pump(t);
  return outcome;
}

TEST(LocalRemoteConfig, CompletesAfterTheLatencyWithTheFileValues) {
  TempDir dir;
  auto file =
      dir.File("rc.json", R"({"camFov": 80, "ratio": 0.5, "on": true, "sizes": ["1","2"], "name": "x"})");
  auto analytics = AnalyticsLog::InMemory();
  LocalRemoteConfig rc(file, *analytics, 0.3);
  // camFov differs from the file's 80, so the answer shows which source won; "other" exists only
  // here.
  rc.SetDefaults({{"camFov", 70}, {"other", "d"}});
  std::optional<FetchOutcome> outcome;
  rc.Pump(0);
  rc.Fetch([&](FetchOutcome o) { outcome = o; });
  // With a latency of 0.3 counted from Pump(0), 0.2 is still too early and 0.31 is just late
  // enough.
  rc.Pump(0.2);
  EXPECT_FALSE(outcome) << "not before the latency";
  rc.Pump(0.31);
  ASSERT_EQ(outcome, FetchOutcome::Completed);
  EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(rc.GetValue("camFov").LongValue(), 80);
  EXPECT_EQ(rc.GetValue("ratio").StringValue(), "0.5");
  EXPECT_TRUE(rc.GetValue("on").BooleanValue());
  // A list is answered as its JSON text, without blanks.
  EXPECT_EQ(rc.GetValue("sizes").StringValue(), R"(["1","2"])");
  EXPECT_EQ(rc.GetValue("other").StringValue(), "d") << "a key the file lacks answers its default";
}

TEST(LocalRemoteConfig, WithoutAFileTheFetchCompletesWithNoValues) {
  auto analytics = AnalyticsLog::InMemory();
  // No path at all is a normal set-up and completes; a path to a missing file, in the next test,
  // faults.
  LocalRemoteConfig rc(std::nullopt, *analytics, 0.3);
  rc.SetDefaults({{"camFov", 70}});
  EXPECT_EQ(FetchAt(rc, {0.5}), FetchOutcome::Completed);
  EXPECT_EQ(rc.GetValue("camFov").LongValue(), 70);
}

TEST(LocalRemoteConfig, AnUnusableFileFaultsTheFetchWithAReason) {
  TempDir dir;
  struct Case {
    fs::path file;
    // Text the logged reason must contain. big.json holds 2 MiB of blanks, which is not JSON
    // either, so its reason shows that size is checked before the content.
    const char* reason;
  } cases[] = {{dir.Path() / "missing.json", "cannot read"},
               {dir.File("list.json", "[1,2]"), "not a JSON object"},
               {dir.File("broken.json", "{\"a\":"), "is not JSON"},
               {dir.File("big.json", std::string(2 << 20, ' ')), "larger than 1 MiB"},
               {dir.Path() / "fifo.json", "a FIFO"},  // refused at once, not waited on
               {"/dev/zero", "a device"}};
  // The table holds only the path, so the FIFO has to be made before the loop. It has no writer,
  // and an ordinary blocking open for reading would wait forever.
  mkfifo((dir.Path() / "fifo.json").c_str(), 0600);
  for (const Case& c : cases) {
    auto analytics = AnalyticsLog::InMemory();
    // A new config for each file, so a status left by the previous case cannot satisfy the checks.
    LocalRemoteConfig rc(c.file, *analytics, 0.1);
    LogCapture log;
    EXPECT_EQ(FetchAt(rc, {0.2}), FetchOutcome::Faulted) << c.file;
    EXPECT_TRUE(log.Contains(c.reason)) << c.file;
    EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(rc.Info().lastFetchFailureReason, FetchFailureReason::Error);
  }
}

TEST(LocalRemoteConfig, CompletionsArriveOnlyFromPump) {
  auto analytics = AnalyticsLog::InMemory();
  LocalRemoteConfig rc(std::nullopt, *analytics, 0.1);
  std::optional<DependencyStatus> status;
  rc.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
  EXPECT_FALSE(status);
  // Time 0 is enough: unlike a fetch, the dependency check waits for no latency, only for the next
  // Pump.
  rc.Pump(0);
  EXPECT_EQ(status, DependencyStatus::Available);
}

TEST(AnalyticsLog, AppendsOneFlushedJsonLinePerEventWithParametersInOrder) {
  TempDir dir;
  // Fixes the clock at 1,700,000,000 seconds after the Unix epoch, which is 2023-11-14T22:13:20Z
  // in the expected lines.
  K::SetTimeSource([] { return int64_t{1'700'000'000}; });
  auto log = AnalyticsLog::ToFile(dir.Path() / "analytics.jsonl");
  // "level" before "a" shows that parameters are not sorted, and the quote inside the value has to
  // come out escaped.
  log->Write("level_started", {{"level", "3"}, {"a", "x\"y"}});
  log->Write("Revive_RV", {});
  // Read while the log is still open: each line must already be on disk.
  std::ifstream in(dir.Path() / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first,
            R"({"time":"2023-11-14T22:13:20Z","name":"level_started","params":{"level":"3","a":"x\"y"}})");
  EXPECT_EQ(second, R"({"time":"2023-11-14T22:13:20Z","name":"Revive_RV","params":{}})");
  EXPECT_EQ(log->DeliveredCount(), 2u);
  // The time source is not tied to this test's lifetime, so it is reset here; otherwise the fixed
  // time would reach later tests.
  K::SetTimeSource(nullptr);
}

TEST(AnalyticsLog, SaysOnceForEachRunOfEventsItCannotWrite) {
  TempDir dir;
  const fs::path file = dir.File("analytics.jsonl", "");
  auto log = AnalyticsLog::ToFile(file);
  LogCapture capture;
  // Counts over the whole capture, so the figure grows from run to run: 1 after the first, 2 after
  // the second.
  const auto failures = [&] {
    size_t n = 0;
    for (const std::string& line : capture.Lines())
      n += line.find("could not write event") != std::string::npos;
    return n;
  };
  {
    FileSizeLimit full(0);  // every write fails, as on a full disk
    for (int i = 0; i < 5; ++i) log->Write("lost", {});
    EXPECT_EQ(failures(), 1u);
  }
  // One successful write ends the run of failures, which is what allows the next failure to be
  // reported.
  log->Write("kept", {});
  EXPECT_TRUE(capture.Contains("events are written again"));
  {
    FileSizeLimit full(0);
    log->Write("lost", {});
    log->Write("lost", {});
  }
  EXPECT_EQ(failures(), 2u) << "a new run of failures says so again";
  // 5 lost, 1 kept and 2 lost make 8: the count includes events the file never received.
  EXPECT_EQ(log->DeliveredCount(), 8u) << "every event stays in memory";
}

struct UnusableLog {
  const char* name;
  /// Prepares the folder and returns the log path that cannot be used.
  fs::path (*prepare)(const TempDir& dir);
};

// gtest prints parameters through this. Without it, it would dump the struct's bytes, pointers
// included.
void PrintTo(const UnusableLog& c, std::ostream* out) { *out << c.name; }

class AnalyticsLogPlace : public ::testing::TestWithParam<UnusableLog> {};

TEST_P(AnalyticsLogPlace, ThatCannotBeUsedKeepsEventsInMemoryAndChangesNothing) {
  TempDir dir;
  const fs::path file = GetParam().prepare(dir);
  LogCapture capture;
  auto log = AnalyticsLog::ToFile(file);  // returns at once: nothing blocks
  // The byte 0xff never occurs in UTF-8, so turning this event into a JSON line must cope with
  // text that is not valid.
  log->Write("e", {{"name", std::string("bad\xff utf8")}});
  EXPECT_TRUE(capture.Contains("events stay in memory"));
  EXPECT_TRUE(capture.Contains(file.string()));
  ASSERT_EQ(log->Recent().size(), 1u);
  EXPECT_NE(AnalyticsLog::ToJsonLine(log->Recent()[0]).find("bad"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.Path() / "no")) << "no folder is made for the log";
}

INSTANTIATE_TEST_SUITE_P(
    Places, AnalyticsLogPlace,
    ::testing::Values(
        UnusableLog{"FolderIsAFile", [](const TempDir& d) { return d.File("file", "x") / "a.jsonl"; }},
        UnusableLog{"FolderMissing", [](const TempDir& d) { return d.Path() / "no" / "such" / "a.jsonl"; }},
        UnusableLog{"Fifo",
                    [](const TempDir& d) {
                      // Nothing reads from this FIFO, so a blocking open for writing would never
                      // return.
                      mkfifo((d.Path() / "a.jsonl").c_str(), 0600);
                      return d.Path() / "a.jsonl";
                    }},
        UnusableLog{"Device", [](const TempDir&) { return fs::path("/dev/zero"); }}),
    [](const ::testing::TestParamInfo<UnusableLog>& param) { return param.param.name; });

}  // namespace
}  // namespace sf
