// Two copies of the game on one data folder, new or already saved: both read
// and write the one file, and no change either was told was saved is lost.
// Each child process opens the store at the same moment as the other (they
// wait on a pipe for the start), writes its own keys and one key both write,
// and exits with a failure when a Set did not reach the disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"

namespace sf {
namespace {

constexpr int kWriters = 2;
constexpr int kKeysEach = 200;
constexpr int kRounds = 10;

std::string OwnKey(int writer, int i) {
  return "writer" + std::to_string(writer) + ".key" + std::to_string(i);
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, int writer, int startFd, bool alreadySaved) {
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(2);
  auto store = SettingsStore::Open(file);
  if (!store->IsPersistent()) _exit(3);
  if (store->GetInt("Saved", 0) != (alreadySaved ? 1 : 0)) _exit(4);  // what was saved before is read
  for (int i = 0; i < kKeysEach; ++i) {
    store->SetInt(OwnKey(writer, i), i);
    store->SetInt("Shared", writer);
    if (!store->UnsavedReason(OwnKey(writer, i)).empty() || !store->UnsavedReason("Shared").empty()) _exit(5);
  }
  _exit(0);
}

/// Starts both writers at once on `file`; each must confirm every change.
void RunBothWriters(const std::filesystem::path& file, bool alreadySaved) {
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::array<pid_t, kWriters> children{};
  for (int w = 0; w < kWriters; ++w) {
    children[w] = fork();
    if (children[w] == 0) {
      close(start[1]);
      RunWriter(file, w, start[0], alreadySaved);
    }
    ASSERT_GT(children[w], 0);
  }
  close(start[0]);
  const char go[kWriters] = {};
  ASSERT_EQ(write(start[1], go, sizeof go), static_cast<ssize_t>(sizeof go));
  close(start[1]);
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed with status " << status;
  }
}

void ExpectEveryWrite(const std::filesystem::path& file, int round) {
  auto store = SettingsStore::Open(file);
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kKeysEach; ++i) {
      ASSERT_EQ(store->GetInt(OwnKey(w, i), -1), i) << "round " << round << " lost " << OwnKey(w, i);
    }
  }
  const int shared = store->GetInt("Shared", -1);
  EXPECT_TRUE(shared == 0 || shared == 1) << "the key both write holds the last write of one of them";
}

struct SharedFolder {
  const char* name;
  bool alreadySaved;
};

class SettingsSharing : public ::testing::TestWithParam<SharedFolder> {};

TEST_P(SettingsSharing, TwoCopiesOfTheGameLoseNoConfirmedChange) {
  for (int round = 0; round < kRounds; ++round) {
    TempFolder folder;
    const std::filesystem::path file = folder / "data" / "progress.db";
    if (GetParam().alreadySaved) SettingsStore::Open(file)->SetInt("Saved", 1);
    RunBothWriters(file, GetParam().alreadySaved);
    ExpectEveryWrite(file, round);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsSharing,
                         ::testing::Values(SharedFolder{"NewFolder", false},
                                           SharedFolder{"SavedFolder", true}),
                         [](const ::testing::TestParamInfo<SharedFolder>& param) {
                           return param.param.name;
                         });

}  // namespace
}  // namespace sf
