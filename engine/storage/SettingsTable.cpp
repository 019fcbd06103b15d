/*
 * Judges whether a file is a usable settings database, loads its rows into a memory store and then
 * writes changes back one row at a time. Opening runs as a chain in which each step goes ahead
 * only if the one before it reported Ready: the raw header, SQLite's own integrity check, the
 * table layout, the journal setup, the rows, and last the prepared write statement. A read-only
 * file skips the two steps that serve writing. Damage and foreign layouts come out as Unreadable,
 * other SQLite errors as Unavailable, and the caller treats the two differently.
 */
#include "engine/storage/SettingsTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace sf {

namespace {

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";
// Another copy of the game holding the file gets this long to finish its write.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";
// The update overwrites both value columns, so a key that changes from string to int has its old
// text cleared to NULL instead of keeping it beside the new number.
constexpr std::string_view kUpsert =
    "INSERT INTO settings (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value,"
    " text_value = excluded.text_value";
constexpr std::string_view kSelectAll = "SELECT key, kind, int_value, text_value FROM settings";
// In LIKE a bare underscore matches any character, so it is escaped to leave out only names that
// really begin with "sqlite_", which SQLite reserves for its own tables.
constexpr std::string_view kUserTables =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE "
    "'\\'";

/// Result codes that mean the bytes on disk are damaged or not a database at all.
bool IsDamaged(int rc) {
  // The connection turns on extended result codes, which keep the primary code in the low byte:
  // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// False for a file with content that is not an SQLite database. SQLite itself
/// takes a file shorter than a page for an empty database and would write over it.
bool StartsLikeADatabase(const std::filesystem::path& path) {
  // The explicit length keeps the closing zero byte, which is part of the 16-byte header; a plain
  // literal conversion would stop before it.
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // missing, or for SQLite to report why it cannot be opened
  char head[16];
  in.read(head, sizeof head);
  const auto got = static_cast<size_t>(in.gcount());
  // An empty file passes, as SQLite treats it as a new database. A file of 5 bytes gives a 5-byte
  // view, which can't equal the 16-byte header, so it is refused.
  return got == 0 || std::string_view(head, got) == kMagic;
}

/// The file opened for writing but its journal could not be made beside it (a folder that is not writable).
bool CannotWriteBeside(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
}

bool FitsInt(int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsTable::OpenResult SettingsTable::Open(const std::filesystem::path& path, MemorySettingsStore& into,
                                              std::string& reason) {
  // The same object may be opened again after its file was moved aside, so the old connection and
  // the read-only flag must not carry over.
  Close();
  path_ = path;
  readOnly_ = false;
  if (std::string why = WhyNotARegularFile(path); !why.empty()) {
    reason = why;
    return OpenResult::Unavailable;
  }
  if (!StartsLikeADatabase(path)) {
    reason = "it does not start like an SQLite database";
    return OpenResult::Unreadable;
  }
  if (db_.Open(path) != SQLITE_OK) {
    reason = db_.ErrorMessage();
    return OpenResult::Unavailable;
  }
  db_.SetBusyTimeout(kBusyTimeoutMs);

  // Nothing is written until the file is known to be ours, so a file that is
  // moved aside keeps the bytes it had.
  MemorySettingsStore loaded;
  bool hasTable = false;
  // The order matters: the first check can turn the connection read-only, which decides whether
  // the steps for writing run, and the table check sets hasTable, which tells the later ones
  // whether to create the table or read it.
  OpenResult result = CheckReadable(reason);
  if (result == OpenResult::Ready) result = CheckTables(hasTable, reason);
  if (result == OpenResult::Ready && !readOnly_) result = Configure(hasTable, reason);
  if (result == OpenResult::Ready && hasTable) result = ReadRows(loaded, reason);
  if (result == OpenResult::Ready && !readOnly_) result = Prepare(reason);
  if (result != OpenResult::Ready) {
    Close();
    return result;
  }
  // Rows were gathered in a local store, so a failure halfway through reading leaves the caller's
  // store untouched.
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
  return IsDamaged(rc) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

SettingsTable::OpenResult SettingsTable::CheckReadable(std::string& reason) {
  // The first statement is the first read of the file: garbage shows up here.
  readOnly_ = readOnly_ || db_.IsReadOnly();
  SqliteStatement check;
  int rc = db_.Prepare("PRAGMA quick_check(1)", check);
  if (rc == SQLITE_OK) rc = check.Step();
  if (!readOnly_ && CannotWriteBeside(rc)) {
    // A file in a folder we cannot write: its progress is still read, as it stands.
    check = {};
    // Set before the recursive call, so the second pass can't enter this branch again: the retry
    // happens at most once.
    readOnly_ = true;
    if (db_.OpenReadOnlySnapshot(path_) != SQLITE_OK) return Failure(SQLITE_CANTOPEN, reason);
    return CheckReadable(reason);
  }
  if (rc != SQLITE_ROW) return Failure(rc, reason);
  // A sound database yields a single row reading "ok"; otherwise the row describes a problem, and
  // the argument 1 stops the check at the first one.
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
  if (rc == SQLITE_OK && !hasTable) rc = db_.Exec(kCreateTable);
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
    if (tables.ColumnText(0) == "settings") {
      hasSettings = true;
    } else {
      hasOthers = true;
    }
  }
  if (rc != SQLITE_DONE) return Failure(rc, reason);
  hasTable = hasSettings;
  // A settings table decides the matter even when other tables are present. With no tables at all
  // the result is Ready with hasTable false, and a writable file then gets its table in Configure.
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

bool SettingsTable::Write(std::string_view key, const SettingsValue& value) {
  if (readOnly_) {
    error_ = "the file is read-only";
    return false;
  }
  const int* number = std::get_if<int>(&value);
  // Each bind runs only if the one before succeeded, so rc holds the first failure and the row is
  // never stepped with half its values bound. The column of the other kind is bound to NULL.
  int rc = upsert_.BindText(1, key);
  if (rc == SQLITE_OK) rc = upsert_.BindText(2, number ? kIntKind : kStringKind);
  if (rc == SQLITE_OK) rc = number ? upsert_.BindInt(3, *number) : upsert_.BindNull(3);
  if (rc == SQLITE_OK) rc = number ? upsert_.BindNull(4) : upsert_.BindText(4, std::get<std::string>(value));
  if (rc == SQLITE_OK) rc = upsert_.Step();
  const bool written = rc == SQLITE_DONE;
  // Taken before the reset, while the connection's message still describes the failed call.
  if (!written) error_ = db_.ErrorMessage();
  // Needed after success and failure alike: SQLite refuses new bindings on a statement that has
  // been stepped and not reset.
  upsert_.Reset();
  return written;
}

}  // namespace sf
