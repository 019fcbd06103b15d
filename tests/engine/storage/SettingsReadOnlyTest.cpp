// A settings file the game may read but not write (the file, its folder or its
// mount is read-only, or the disk is full when the game starts): the saved
// progress is still read, the store says once that changes will not be kept,
// is not persistent, and what changes keeps to memory, each Set telling its
// caller the value did not reach the disk. The file is left as it was.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <functional>
#include <memory>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsEnforced.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

/// Whatever keeps the file read-only; letting go of it undoes that.
using Lock = std::shared_ptr<void>;

struct ReadOnlyPlace {
  const char* name;
  /// Makes the settings file at `file` (already saved) read-only one way or another;
  /// null when this machine cannot.
  std::function<Lock(const fs::path& file)> lock;
};

void PrintTo(const ReadOnlyPlace& place, std::ostream* out) { *out << place.name; }

/// Runs `undo` when the last copy of the lock goes.
Lock Undoing(std::function<void()> undo) {
  struct Undo {
    std::function<void()> undo;
    ~Undo() {
      if (undo) undo();
    }
  };
  auto lock = std::make_shared<Undo>();
  lock->undo = std::move(undo);
  return lock;
}

Lock WithPermissions(const fs::path& path, fs::perms perms) {
  fs::permissions(path, perms);
  return Undoing([path] { fs::permissions(path, fs::perms::owner_all); });
}

/// Mounts the file's folder on itself read-only, seen by this process alone.
Lock MountReadOnly(const fs::path& file) {
  const std::string folder = file.parent_path().string();
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return nullptr;
  }
  if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    umount2(folder.c_str(), MNT_DETACH);
    return nullptr;
  }
  return Undoing([folder] { umount2(folder.c_str(), MNT_DETACH); });
}

class ReadOnlySettings : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(ReadOnlySettings, AreReadAndKeptReadOnly) {
  TempFolder folder;
  const fs::path file = folder / "data" / "progress.db";
  {
    auto store = SettingsStore::Open(file);
    store->SetInt("Coins", 1250);
    store->SetString("Name", "Ada");
  }
  const Lock lock = GetParam().lock(file);
  if (!lock) GTEST_SKIP() << "this machine cannot make the file read-only that way";
  PermissionsEnforced enforced;

  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_EQ(store->GetInt("Coins", 0), 1250) << "the saved progress is not hidden";
  EXPECT_EQ(store->GetString("Name", ""), "Ada");
  EXPECT_FALSE(store->IsPersistent());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("will not be saved")) << log.Lines().front();
  EXPECT_TRUE(log.Contains(file.string())) << log.Lines().front();

  store->SetInt("Coins", 40);
  store->SetInt("Kills", 3);
  EXPECT_EQ(store->GetInt("Coins", 0), 40) << "the session plays on with what it set";
  EXPECT_NE(store->UnsavedReason("Coins"), "");
  EXPECT_NE(store->UnsavedReason("Kills"), "");
  EXPECT_EQ(log.Lines().size(), 1u) << "read-only was said once";

  store.reset();
  EXPECT_EQ(SettingsStore::Open(file)->GetInt("Coins", 0), 1250) << "the file is as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Places, ReadOnlySettings,
    ::testing::Values(ReadOnlyPlace{"FileReadOnly",
                                    [](const fs::path& file) {
                                      return WithPermissions(file, fs::perms::owner_read);
                                    }},
                      ReadOnlyPlace{"FolderReadOnly",
                                    [](const fs::path& file) {
                                      return WithPermissions(file.parent_path(),
                                                             fs::perms::owner_read | fs::perms::owner_exec);
                                    }},
                      ReadOnlyPlace{"FileAndFolderReadOnly",
                                    [](const fs::path& file) {
                                      return Undoing([fileLock = WithPermissions(file, fs::perms::owner_read),
                                                      folderLock = WithPermissions(
                                                          file.parent_path(),
                                                          fs::perms::owner_read | fs::perms::owner_exec)] {});
                                    }},
                      ReadOnlyPlace{"MountReadOnly", MountReadOnly},
                      // A limit of no bytes at all: the index SQLite keeps beside the file cannot be made.
                      ReadOnlyPlace{"DiskFullAtLaunch",
                                    [](const fs::path&) { return std::make_shared<FileSizeLimit>(0); }}),
    [](const ::testing::TestParamInfo<ReadOnlyPlace>& param) { return param.param.name; });

}  // namespace
}  // namespace sf
