// A change the store has confirmed survives the process being killed at any
// moment. A child process writes a numbered run of changes and reports each
// one on a pipe once its Set has returned; the test kills it at a random
// moment, over and over on the same file, and checks every reported change.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteSettingsStore.h"

namespace sf {
namespace {

// Step i of a round writes the value i under one of kSlots keys, as an int on
// odd steps and as a string on even ones, so changes overwrite each other and
// switch kinds.
constexpr int kSlots = 16;
constexpr int kMaxSteps = 100000;

std::string SlotKey(int round, int step) { return fmt::format("round{}.slot{}", round, step % kSlots); }

bool HoldsStep(const SettingsStore& store, int round, int step) {
  const std::string key = SlotKey(round, step);
  if (step % 2 == 1) return store.GetInt(key, -1) == step;
  return store.GetString(key, "") == std::to_string(step);
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, int round, int reportFd) {
  std::string error;
  auto store = SqliteSettingsStore::OpenFile(file, error);
  if (!store) _exit(2);
  for (int step = 1; step <= kMaxSteps; ++step) {
    if (step % 2 == 1) {
      store->SetInt(SlotKey(round, step), step);
    } else {
      store->SetString(SlotKey(round, step), std::to_string(step));
    }
    const std::string line = fmt::format("confirmed {}\n", step);
    if (write(reportFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
  }
  _exit(0);
}

/// Reads the child's "confirmed N" lines; false at the end of the pipe or
/// when nothing arrives for a few seconds.
class ConfirmationReader {
 public:
  explicit ConfirmationReader(int fd) : fd_(fd) {}

  bool Next(int& confirmed) {
    for (;;) {
      const size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        confirmed = std::stoi(buffer_.substr(std::string("confirmed ").size(), end));
        buffer_.erase(0, end + 1);
        return true;
      }
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, 5000) <= 0) return false;
      char chunk[4096];
      const ssize_t got = read(fd_, chunk, sizeof chunk);
      if (got <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(got));
    }
  }

 private:
  int fd_;
  std::string buffer_;
};

/// Runs one writer and kills it after `killAfter` confirmations plus a pause;
/// returns the last step it confirmed.
int KillWriterMidway(const std::filesystem::path& file, int round, int killAfter, int pauseMicros) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    RunWriter(file, round, fds[1]);
  }
  close(fds[1]);
  EXPECT_GT(child, 0);
  ConfirmationReader reader(fds[0]);
  int confirmed = 0;
  while (confirmed < killAfter && reader.Next(confirmed)) {
  }
  usleep(static_cast<useconds_t>(pauseMicros));
  kill(child, SIGKILL);
  while (reader.Next(confirmed)) {  // what it reported before it died counts too
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer ended by itself with status " << status;
  return confirmed;
}

TEST(SettingsCrashSafety, EveryConfirmedChangeSurvivesAKill) {
  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  Random random(0xC0FFEE);
  std::vector<int> confirmedByRound;
  for (int round = 0; round < 30; ++round) {
    confirmedByRound.push_back(KillWriterMidway(file, round, random.Below(100), random.Below(300)));

    LogCapture log;
    std::string error;
    auto store = SqliteSettingsStore::OpenFile(file, error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front();
    for (int r = 0; r <= round; ++r) {
      const int last = confirmedByRound[r];
      // The last kSlots confirmed steps are the newest value of each slot;
      // the step after `last` may have committed before the kill landed.
      for (int step = std::max(1, last - kSlots + 1); step <= last; ++step) {
        const bool overwrittenByNext = (last + 1 - step) == kSlots;
        EXPECT_TRUE(HoldsStep(*store, r, step) || (overwrittenByNext && HoldsStep(*store, r, last + 1)))
            << "round " << r << " lost confirmed step " << step << " of " << last;
      }
    }
  }
}

}  // namespace
}  // namespace sf
