// The settings store of the real game: one SQLite file, with every value also
// held in memory so reads never touch the disk. Each Set is one committed
// change that survives the process being killed once it returns. Opening
// never gives up on a damaged file: it is moved aside (one warning line names
// both files) and a fresh store starts. A file that cannot be written is read
// and kept read-only (one warning; not persistent). A file deleted or replaced
// while the game runs is noticed at the next write: the file at the path is
// opened (or created) again and every value of the session written to it.
// Several copies of the game may share one file: each reads it when it opens
// and writes each change at once, so the last write of a key wins. What
// happens when a write fails is the write-through store's
// (WriteThroughSettingsStore). Use it from one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/SettingsTable.h"
#include "engine/storage/WriteThroughSettingsStore.h"

namespace sf {

class SqliteSettingsStore final : public WriteThroughSettingsStore {
 public:
  /// Opens or creates the store at `path`, creating its folder when missing.
  /// Returns null with `error` set when no store can be kept at that path.
  static std::unique_ptr<SqliteSettingsStore> OpenFile(const std::filesystem::path& path, std::string& error);

  /// Makes a last try at the values that have not reached the disk; what still
  /// fails is logged as lost.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

 private:
  explicit SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {}
  bool WriteValue(std::string_view key, const SettingsValue& value, std::string& error) override;
  /// Opens the file again when it is no longer the one at the path, so the
  /// next write reaches the file a relaunch reads; false with `error` when it cannot.
  bool ReopenWhenMoved(std::string& error);
  std::string Where() const override { return path_.string(); }

  std::filesystem::path path_;
  SettingsTable table_;
};

}  // namespace sf
