#include "engine/storage/SqliteSettingsStore.h"

#include <chrono>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/CorruptFileMover.h"

namespace sf {

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::OpenFile(const std::filesystem::path& given,
                                                                   std::string& error) {
  if (given.empty()) {
    error = "no file name was given";
    return nullptr;
  }
  // An absolute path is always taken as a file name, never as one of SQLite's
  // special names (":memory:", "file:" addresses).
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(given, ec);
  if (ec) {
    error = fmt::format("cannot tell where {} is: {}", given.string(), ec.message());
    return nullptr;
  }
  const std::filesystem::path folder = path.parent_path();
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = fmt::format("cannot create the folder {}: {}", folder.string(), ec.message());
    return nullptr;
  }

  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path));
  std::string reason;
  SettingsTable::OpenResult result = store->table_.Open(path, store->cache_, reason);
  if (result == SettingsTable::OpenResult::Unreadable) {
    std::filesystem::path aside;
    std::string moveError;
    if (!CorruptFileMover::MoveAside(path, std::chrono::system_clock::now(), aside, moveError)) {
      error = fmt::format("the file cannot be read ({}) and {}", reason, moveError);
      return nullptr;
    }
    Log::Warnf("settings: {} could not be read ({}); moved it to {} and started a fresh store", path.string(),
               reason, aside.string());
    result = store->table_.Open(path, store->cache_, reason);
  }
  if (result != SettingsTable::OpenResult::Ready) {
    error = reason;
    return nullptr;
  }
  if (store->table_.IsReadOnly()) {
    Log::Warnf(
        "settings: {} is read-only: the saved progress was read, and what changes this session "
        "is kept in memory only",
        path.string());
    store->troubleReported_ = true;
  }
  return store;
}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (unsaved_.empty()) return;
  RetryUnsaved();
  if (unsaved_.empty()) {
    Log::Infof("settings: every change of this session reached {} in the end", path_.string());
    return;
  }
  Log::Errorf("settings: {} change(s) could not be saved to {} ({}) and are lost with this session",
              unsaved_.size(), path_.string(), unsaved_.begin()->second);
}

std::string SqliteSettingsStore::UnsavedReason(std::string_view key) const {
  auto it = unsaved_.find(key);
  return it == unsaved_.end() ? std::string() : it->second;
}

int SqliteSettingsStore::GetInt(std::string_view key, int def) const { return cache_.GetInt(key, def); }

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view def) const {
  return cache_.GetString(key, def);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

std::optional<SettingsValue> SqliteSettingsStore::Raw(std::string_view key) const { return cache_.Raw(key); }

void SqliteSettingsStore::SetInt(std::string_view key, int v) { Set(key, v); }

void SqliteSettingsStore::SetString(std::string_view key, std::string_view v) { Set(key, std::string(v)); }

void SqliteSettingsStore::Set(std::string_view key, SettingsValue value) {
  const bool written = table_.Write(key, value);
  cache_.Set(key, std::move(value));
  if (!written) {
    unsaved_.insert_or_assign(std::string(key), table_.ErrorMessage());
    if (troubleReported_) return;
    troubleReported_ = true;
    Log::Warnf(
        "settings: could not save {:?} to {} ({}); keeping the values for this session and "
        "trying again after each change and at exit",
        key, path_.string(), table_.ErrorMessage());
    return;
  }
  if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  RetryUnsaved();
  if (unsaved_.empty() && troubleReported_) {
    troubleReported_ = false;
    Log::Infof("settings: saving to {} works again; every kept value is saved", path_.string());
  }
}

void SqliteSettingsStore::RetryUnsaved() {
  // Each is its own change, so one value that keeps failing holds back no other.
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    if (table_.Write(it->first, *cache_.Find(it->first))) {
      it = unsaved_.erase(it);
    } else {
      it->second = table_.ErrorMessage();
      ++it;
    }
  }
}

}  // namespace sf
