#include "engine/storage/SettingsTable.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/storage/DatabaseHeader.h"

namespace sf {

namespace {

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";
// Another copy of the game holding the file gets this long to finish its write.
constexpr int kBusyTimeoutMs = 10000;
// What SQLite does not wait for itself (two copies turning a new file into a
// write-ahead log at once) is tried again this many times, this far apart.
constexpr int kBusyAttempts = 50;
constexpr std::chrono::milliseconds kBusyPause{20};
// The files SQLite keeps beside the store while it is open.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";
constexpr std::string_view kUpsert =
    "INSERT INTO settings (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
    " text_value = excluded.text_value";
constexpr std::string_view kSelectAll = "SELECT key, kind, int_value, text_value FROM settings";
constexpr std::string_view kUserTables =
    "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' "
    "ESCAPE '\\'";

/// Result codes that mean the bytes on disk are damaged or not a database at all.
bool IsDamaged(int rc) {
  // The connection turns on extended result codes, which keep the primary code in the low byte:
  // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// The disk takes no change (a folder or mount that is not writable, a full
/// disk): what the file holds can still be read without writing anything.
bool DiskTakesNoChange(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL ||
         primary == SQLITE_IOERR;
}

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

/// Why a file SQLite keeps beside `path` must not be opened, or empty.
std::string WhyACompanionCannotBeOpened(const std::filesystem::path& path) {
  for (const char* suffix : kCompanionSuffixes) {
    std::filesystem::path companion = path;
    companion += suffix;
    if (std::string why = WhyNotARegularFile(companion); !why.empty()) {
      return fmt::format("{} is in the way: {}", companion.string(), why);
    }
  }
  return {};
}

bool FitsInt(int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsTable::OpenResult SettingsTable::Open(const std::filesystem::path& path, MemorySettingsStore& into,
                                              std::string& reason) {
  for (int attempt = 1;; ++attempt) {
    const OpenResult result = OpenOnce(path, into, reason);
    if (result != OpenResult::Unavailable || !busy_ || attempt == kBusyAttempts) return result;
    std::this_thread::sleep_for(kBusyPause);
  }
}

SettingsTable::OpenResult SettingsTable::OpenOnce(const std::filesystem::path& path,
                                                  MemorySettingsStore& into, std::string& reason) {
  Close();
  path_ = path;
  readOnly_ = false;
  snapshot_ = false;
  busy_ = false;
  readOnlyReason_.clear();
  if (std::string why = WhyNotARegularFile(path); !why.empty()) {
    reason = why;
    return OpenResult::Unavailable;
  }
  // SQLite opens these itself, and would block on a FIFO.
  if (std::string why = WhyACompanionCannotBeOpened(path); !why.empty()) {
    reason = why;
    return OpenResult::Unavailable;
  }
  if (std::string why = WhyNotAUsableDatabase(path); !why.empty()) {
    reason = why;
    return OpenResult::Unreadable;
  }
  if (db_.Open(path) != SQLITE_OK) {
    reason = db_.ErrorMessage();
    return OpenResult::Unavailable;
  }
  db_.SetBusyTimeout(kBusyTimeoutMs);
  if (db_.IsReadOnly()) {
    readOnly_ = true;
    readOnlyReason_ = "the file is read-only";
  }

  // Nothing is written until the file is known to be ours, so a file that is
  // moved aside keeps the bytes it had.
  MemorySettingsStore loaded;
  bool hasTable = false;
  OpenResult result = CheckReadable(reason);
  if (result == OpenResult::Ready) result = CheckTables(hasTable, reason);
  if (result == OpenResult::Ready && !readOnly_) {
    result = Configure(hasTable, reason);
    if (result == OpenResult::Unavailable && DiskTakesNoChange(lastError_)) {
      result = ReopenAsSnapshot(reason, reason);
      if (result == OpenResult::Ready) result = CheckTables(hasTable, reason);
    } else {
      hasTable = true;
    }
  }
  if (result == OpenResult::Ready && hasTable) result = ReadRows(loaded, reason);
  if (result == OpenResult::Ready && !readOnly_) result = Prepare(reason);
  if (result == OpenResult::Ready) result = RememberWhichFile(reason);
  if (result != OpenResult::Ready) {
    Close();
    return result;
  }
  into = std::move(loaded);
  return OpenResult::Ready;
}

void SettingsTable::Close() {
  // The statement is finalized first because it belongs to the connection closed on the next line.
  upsert_ = {};
  db_.Close();
}

SettingsTable::OpenResult SettingsTable::Failure(int rc, std::string& reason) {
  reason = db_.ErrorMessage();
  lastError_ = rc;
  busy_ = IsBusy(rc);
  return IsDamaged(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

SettingsTable::OpenResult SettingsTable::ReopenAsSnapshot(const std::string& why, std::string& reason) {
  readOnly_ = true;
  snapshot_ = true;
  readOnlyReason_ = why;
  if (const int rc = db_.OpenReadOnlySnapshot(path_); rc != SQLITE_OK) return Failure(rc, reason);
  return CheckReadable(reason);
}

SettingsTable::OpenResult SettingsTable::CheckReadable(std::string& reason) {
  // The first statement is the first read of the file: garbage shows up here.
  SqliteStatement check;
  int rc = db_.Prepare("PRAGMA quick_check(1)", check);
  if (rc == SQLITE_OK) rc = check.Step();
  if (!snapshot_ && DiskTakesNoChange(rc)) {
    // Its log or index cannot be made beside it (a folder or mount that is
    // not writable, a full disk): its progress is still read, as it stands.
    std::string why = db_.ErrorMessage();
    check = {};
    return ReopenAsSnapshot(why, reason);
  }
  if (rc != SQLITE_ROW) return Failure(rc, reason);
  if (check.ColumnText(0) != "ok") {
    // The report runs over several lines; the log gets one.
    reason = check.ColumnText(0);
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return OpenResult::Unreadable;
  }
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::Configure(bool hasTable, std::string& reason) {
  SqliteStatement journal;
  int rc = db_.Prepare("PRAGMA journal_mode = WAL", journal);
  if (rc == SQLITE_OK) rc = journal.Step();
  if (rc != SQLITE_ROW) return Failure(rc, reason);
  journal = {};
  rc = db_.Exec("PRAGMA synchronous = NORMAL");
  if (rc == SQLITE_OK && !hasTable) {
    // Another copy of the game may be creating it at this very moment: the
    // write lock is taken first, and whoever comes second finds it made.
    rc = db_.Exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = db_.Exec(kCreateTable);
    if (rc == SQLITE_OK) rc = db_.Exec("COMMIT");
    if (rc != SQLITE_OK) {
      const OpenResult failed = Failure(rc, reason);
      db_.Exec("ROLLBACK");
      return failed;
    }
  }
  if (rc != SQLITE_OK) return Failure(rc, reason);
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::CheckTables(bool& hasTable, std::string& reason) {
  SqliteStatement tables;
  int rc = db_.Prepare(kUserTables, tables);
  if (rc != SQLITE_OK) return Failure(rc, reason);
  bool hasSettings = false;
  bool hasOthers = false;
  while ((rc = tables.Step()) == SQLITE_ROW) {
    if (tables.ColumnText(0) == "table" && tables.ColumnText(1) == "settings") {
      hasSettings = true;
    } else {
      hasOthers = true;
    }
  }
  if (rc != SQLITE_DONE) return Failure(rc, reason);
  hasTable = hasSettings;
  if (hasSettings) return CheckColumns(reason);
  if (hasOthers) {
    reason = "it is a database of something else, with no settings table";
    return OpenResult::Unreadable;
  }
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::CheckColumns(std::string& reason) {
  SqliteStatement info;
  int rc = db_.Prepare("PRAGMA table_info(settings)", info);
  if (rc != SQLITE_OK) return Failure(rc, reason);
  std::set<std::string, std::less<>> columns;
  bool keyIsPrimary = false;
  int primaryColumns = 0;
  while ((rc = info.Step()) == SQLITE_ROW) {
    const std::string_view name = info.ColumnText(1);
    columns.emplace(name);
    // Column 5 of table_info is 0 for a column outside the primary key, otherwise its position in
    // the key counted from 1. A key made of "key" and "kind" would count two and be refused, since
    // the upsert's conflict clause needs "key" to be unique alone.
    if (info.ColumnInt(5) > 0) {
      ++primaryColumns;
      keyIsPrimary = keyIsPrimary || name == "key";
    }
  }
  if (rc != SQLITE_DONE) return Failure(rc, reason);
  const std::set<std::string, std::less<>> expected = {"key", "kind", "int_value", "text_value"};
  if (columns != expected || !keyIsPrimary || primaryColumns != 1) {
    reason = "its settings table has columns this game cannot use";
    return OpenResult::Unreadable;
  }
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::Prepare(std::string& reason) {
  const int rc = db_.Prepare(kUpsert, upsert_, true);
  if (rc != SQLITE_OK) return Failure(rc, reason);
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::ReadRows(MemorySettingsStore& into, std::string& reason) {
  SqliteStatement rows;
  int rc = db_.Prepare(kSelectAll, rows);
  if (rc != SQLITE_OK) return Failure(rc, reason);
  while ((rc = rows.Step()) == SQLITE_ROW) {
    const std::string_view key = rows.ColumnText(0);
    const std::string_view kind = rows.ColumnText(1);
    if (kind == kIntKind) {
      // SQLite integers have 64 bits, so 2147483648 is a valid column value but one too large for
      // a 32-bit int; such a row is skipped with a warning and stays in the file.
      if (rows.ColumnType(2) == SQLITE_INTEGER && FitsInt(rows.ColumnInt(2))) {
        into.Set(key, static_cast<int>(rows.ColumnInt(2)));
        continue;
      }
      Log::Warnf("settings: ignoring the saved value of {:?} in {}: its number is missing or out of range",
                 key, path_.string());
    } else if (kind == kStringKind) {
      if (rows.ColumnType(3) == SQLITE_TEXT) {
        into.Set(key, std::string(rows.ColumnText(3)));
        continue;
      }
      Log::Warnf("settings: ignoring the saved value of {:?} in {}: its text is missing", key,
                 path_.string());
    } else {
      Log::Warnf("settings: ignoring the saved value of {:?} in {}: unknown kind {:?}", key, path_.string(),
                 kind);
    }
  }
  if (rc != SQLITE_DONE) return Failure(rc, reason);
  return OpenResult::Ready;
}

SettingsTable::OpenResult SettingsTable::RememberWhichFile(std::string& reason) {
  struct stat info {};
  if (stat(path_.c_str(), &info) != 0) {
    // Only a store that is read as it stands may have no file yet (an empty snapshot).
    if (readOnly_) return OpenResult::Ready;
    reason = "the file vanished while it was opened";
    return OpenResult::Unavailable;
  }
  device_ = info.st_dev;
  inode_ = info.st_ino;
  return OpenResult::Ready;
}

bool SettingsTable::IsStillInPlace() const {
  struct stat info {};
  return stat(path_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_;
}

bool SettingsTable::Write(std::string_view key, const SettingsValue& value) {
  if (readOnly_) {
    error_ = readOnlyReason_;
    return false;
  }
  const int* number = std::get_if<int>(&value);
  int rc = SQLITE_BUSY;
  for (int attempt = 1; attempt <= kBusyAttempts && IsBusy(rc); ++attempt) {
    if (attempt > 1) std::this_thread::sleep_for(kBusyPause);
    rc = upsert_.BindText(1, key);
    if (rc == SQLITE_OK) rc = upsert_.BindText(2, number ? kIntKind : kStringKind);
    if (rc == SQLITE_OK) rc = number ? upsert_.BindInt(3, *number) : upsert_.BindNull(3);
    if (rc == SQLITE_OK)
      rc = number ? upsert_.BindNull(4) : upsert_.BindText(4, std::get<std::string>(value));
    if (rc == SQLITE_OK) rc = upsert_.Step();
    if (rc != SQLITE_DONE) error_ = db_.ErrorMessage();
    upsert_.Reset();
  }
  return rc == SQLITE_DONE;
}

}  // namespace sf
