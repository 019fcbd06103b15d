// WriteThroughSettingsStore: the part every persistent store shares. Every
// value is held in memory, so reads never touch the medium; each Set is
// written through at once as one change. A write that fails (disk full,
// storage quota, I/O error, read-only medium) keeps the value in memory for
// this session; it is tried again after each later change that reaches the
// medium and once more when the store closes. The first failure of a run of
// them is logged, and so is the recovery; UnsavedReason tells the caller of a
// Set that it did not reach the medium. A concrete store writes one value
// (WriteValue) and names where it keeps them (Where). Use it from one thread.
#pragma once

#include <map>
#include <string>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"

namespace sf {

class WriteThroughSettingsStore : public SettingsStore {
 public:
  int GetInt(std::string_view key, int def) const override { return cache_.GetInt(key, def); }
  std::string GetString(std::string_view key, std::string_view def) const override {
    return cache_.GetString(key, def);
  }
  void SetInt(std::string_view key, int v) override { Set(key, v); }
  void SetString(std::string_view key, std::string_view v) override { Set(key, std::string(v)); }
  bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
  std::optional<SettingsValue> Raw(std::string_view key) const override { return cache_.Raw(key); }
  bool IsPersistent() const override { return !readOnly_; }
  std::string UnsavedReason(std::string_view key) const override;

  /// How many keys hold a value that has not reached the medium yet.
  size_t UnsavedCount() const { return unsaved_.size(); }

 protected:
  /// Writes one value as one durable change; false with `error` saying why.
  virtual bool WriteValue(std::string_view key, const SettingsValue& value, std::string& error) = 0;
  /// Where the values are kept, for the log (a file's path, the browser's storage).
  virtual std::string Where() const = 0;

  /// The values read when the store opened go here.
  MemorySettingsStore& Cache() { return cache_; }
  /// Every change from now on fails (a read-only medium), as the store has
  /// logged already: the first failure stays quiet, and the store is not persistent.
  void MarkReadOnly() {
    troubleReported_ = true;
    readOnly_ = true;
  }
  /// Every value held is written again with the next change that reaches the
  /// medium (the medium lost them: a file deleted under the game).
  void MarkEverythingUnsaved(const std::string& why);
  /// The last try at the values that have not reached the medium; what still fails is logged
  /// as lost. The concrete store calls it from its destructor.
  void Close();

 private:
  void Set(std::string_view key, SettingsValue value);
  void RetryUnsaved();

  MemorySettingsStore cache_;
  /// Keys whose value has not reached the medium, with why the last try failed.
  std::map<std::string, std::string, std::less<>> unsaved_;
  /// The trouble has been logged: later failures stay quiet until a recovery.
  bool troubleReported_ = false;
  bool readOnly_ = false;
};

}  // namespace sf
