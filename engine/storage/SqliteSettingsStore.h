// The settings store of the real game: one SQLite file, with every value also
// held in memory so reads never touch the disk. Each Set is one committed
// change that survives the process being killed once it returns. Opening
// never gives up on a damaged file: it is moved aside (one warning line names
// both files) and a fresh store starts. A file that cannot be written is read
// and kept read-only (one warning). A write that fails (disk full, I/O error,
// read-only file) keeps the value in memory for this session; the write is
// tried again after each later change that reaches the disk and once more when
// the store closes. The first failure of a run of them is logged, and so is
// the recovery; UnsavedReason tells the caller of a Set that it did not reach
// the disk. Use it from one thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/SettingsTable.h"

namespace sf {

class SqliteSettingsStore final : public SettingsStore {
 public:
  /// Opens or creates the store at `path`, creating its folder when missing.
  /// Returns null with `error` set when no store can be kept at that path.
  static std::unique_ptr<SqliteSettingsStore> OpenFile(const std::filesystem::path& path, std::string& error);

  int GetInt(std::string_view key, int def) const override;
  std::string GetString(std::string_view key, std::string_view def) const override;
  void SetInt(std::string_view key, int v) override;
  void SetString(std::string_view key, std::string_view v) override;
  bool HasKey(std::string_view key) const override;
  std::optional<SettingsValue> Raw(std::string_view key) const override;
  bool IsPersistent() const override { return true; }
  std::string UnsavedReason(std::string_view key) const override;
  /// Makes a last try at the values that have not reached the disk; what still
  /// fails is logged as lost.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  /// How many keys hold a value that has not reached the disk yet.
  size_t UnsavedCount() const { return unsaved_.size(); }

 private:
  explicit SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {}
  void Set(std::string_view key, SettingsValue value);
  void RetryUnsaved();

  std::filesystem::path path_;
  SettingsTable table_;
  MemorySettingsStore cache_;
  /// Keys whose value has not reached the disk, with why the last try failed.
  std::map<std::string, std::string, std::less<>> unsaved_;
  /// The trouble has been logged: later failures stay quiet until a recovery.
  bool troubleReported_ = false;
};

}  // namespace sf
