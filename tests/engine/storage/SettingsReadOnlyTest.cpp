// A settings file the game may read but not write (the file or its folder is
// read-only): the saved progress is still read, the store says once that it
// is read-only, and what changes keeps to memory, each Set telling its caller
// the value did not reach the disk. The file is left as it was.
#include <gtest/gtest.h>

#include <functional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/PermissionsEnforced.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

struct ReadOnlyPlace {
  const char* name;
  /// Makes the settings file at `file` (already saved) read-only one way or another.
  std::function<void(const fs::path& file)> lock;
};

void PrintTo(const ReadOnlyPlace& place, std::ostream* out) { *out << place.name; }

class ReadOnlySettings : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(ReadOnlySettings, AreReadAndKeptReadOnly) {
  TempFolder folder;
  const fs::path file = folder / "data" / "progress.db";
  {
    auto store = SettingsStore::Open(file);
    store->SetInt("Coins", 1250);
    store->SetString("Name", "Ada");
  }
  GetParam().lock(file);
  PermissionsEnforced enforced;

  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_EQ(store->GetInt("Coins", 0), 1250) << "the saved progress is not hidden";
  EXPECT_EQ(store->GetString("Name", ""), "Ada");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("read-only")) << log.Lines().front();
  EXPECT_TRUE(log.Contains(file.string())) << log.Lines().front();

  store->SetInt("Coins", 40);
  store->SetInt("Kills", 3);
  EXPECT_EQ(store->GetInt("Coins", 0), 40) << "the session plays on with what it set";
  EXPECT_NE(store->UnsavedReason("Coins"), "");
  EXPECT_NE(store->UnsavedReason("Kills"), "");
  EXPECT_EQ(log.Lines().size(), 1u) << "read-only was said once";

  store.reset();
  EXPECT_EQ(SettingsStore::Open(file)->GetInt("Coins", 0), 1250) << "the file is as it was";
  fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlySettings,
                         ::testing::Values(ReadOnlyPlace{"FileReadOnly",
                                                         [](const fs::path& file) {
                                                           fs::permissions(file, fs::perms::owner_read);
                                                         }},
                                           ReadOnlyPlace{"FolderReadOnly",
                                                         [](const fs::path& file) {
                                                           fs::permissions(
                                                               file.parent_path(),
                                                               fs::perms::owner_read | fs::perms::owner_exec);
                                                         }}),
                         [](const ::testing::TestParamInfo<ReadOnlyPlace>& param) {
                           return param.param.name;
                         });

}  // namespace
}  // namespace sf
