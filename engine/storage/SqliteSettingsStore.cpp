/*
 * Opens the SQLite file behind a settings store and passes single writes on to its table. OpenFile
 * has the table read its rows straight into the base class's cache, so a store it returns is ready
 * to answer reads. Later writes come in through WriteValue, which first makes sure the table still
 * holds the file at the path; a reopened file makes the base class queue the whole cache again.
 */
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

  // The constructor is private, so std::make_unique cannot reach it. The store keeps the absolute
  // path, so a later reopen does not depend on the working directory.
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path));
  std::string reason;
  SettingsTable::OpenResult result = store->table_.Open(path, store->Cache(), reason);
  // Only Unreadable leads to a move; Unavailable falls through and fails, leaving the file where
  // it is. The second Open can reuse the cache because a failed one leaves it untouched, and its
  // result is final: nothing is moved twice.
  if (result == SettingsTable::OpenResult::Unreadable) {
    std::filesystem::path aside;
    std::string moveError;
    if (!CorruptFileMover::MoveAside(path, std::chrono::system_clock::now(), aside, moveError)) {
      error = fmt::format("the file cannot be read ({}) and {}", reason, moveError);
      return nullptr;
    }
    Log::Warnf("settings: {} could not be read ({}); moved it to {} and started a fresh store", path.string(),
               reason, aside.string());
    result = store->table_.Open(path, store->Cache(), reason);
  }
  if (result != SettingsTable::OpenResult::Ready) {
    error = reason;
    return nullptr;
  }
  if (store->table_.IsReadOnly()) {
    Log::Warnf(
        "settings: {} is read-only ({}): the saved progress was read, and what changes this session "
        "is kept in memory only and will not be saved",
        path.string(), store->table_.ReadOnlyReason());
    store->MarkReadOnly();
  }
  return store;
}

// Close must run here, not in a base destructor: it calls WriteValue and Where, which need this
// class and table_ alive.
SqliteSettingsStore::~SqliteSettingsStore() { Close(); }

bool SqliteSettingsStore::ReopenWhenMoved(std::string& error) {
  if (table_.IsReadOnly() || table_.IsStillInPlace()) return true;
  // The file was deleted or replaced under the game: writes to the old one would be lost.
  MemorySettingsStore found;
  std::string reason;
  // The rows read into `found` are dropped, since this session's values win. A file that reopens
  // read-only counts as a failure too.
  if (table_.Open(path_, found, reason) != SettingsTable::OpenResult::Ready || table_.IsReadOnly()) {
    error = fmt::format("the file was deleted or replaced while the game ran and cannot be opened again ({})",
                        reason.empty() ? table_.ReadOnlyReason() : reason);
    table_.Close();
    return false;
  }
  Log::Warnf(
      "settings: {} was deleted or replaced while the game ran; writing this session's values to it again",
      path_.string());
  MarkEverythingUnsaved("the file was deleted or replaced while the game ran");
  return true;
}

bool SqliteSettingsStore::WriteValue(std::string_view key, const SettingsValue& value, std::string& error) {
  if (!ReopenWhenMoved(error)) return false;
  if (table_.Write(key, value)) return true;
  error = table_.ErrorMessage();
  return false;
}

}  // namespace sf
