// The settings table inside one SQLite file: it decides whether a file is a
// settings database we can use, creates the table in a new file, reads every
// row back and writes one row per change. It owns the connection and the
// prepared statements; the values themselves live with the caller.
//
// The file runs with a write-ahead log and synchronous=NORMAL: a write that
// has returned survives the process being killed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"

namespace sf {

class SettingsTable {
 public:
  enum class OpenResult {
    Ready,        ///< open, and every usable row was read
    Unreadable,   ///< not a settings database we can use; closed again so it can be moved
    Unavailable,  ///< the file cannot be opened at all
  };

  /// Opens the file at `path` (creating it when missing) and reads its rows
  /// into `into`. Rows that make no sense are logged and skipped. On anything
  /// but Ready, `reason` says what went wrong and `into` is left as it was.
  /// Only a regular file is opened. A file that cannot be written (or lies in
  /// a folder that cannot be) is read and stays read-only: see IsReadOnly.
  OpenResult Open(const std::filesystem::path& path, MemorySettingsStore& into, std::string& reason);
  void Close();

  /// Writes one row as one committed change. False on failure; ErrorMessage says why.
  bool Write(std::string_view key, const SettingsValue& value);
  /// True when the open file can only be read: every Write fails.
  bool IsReadOnly() const { return readOnly_; }
  /// Why the last write failed.
  const std::string& ErrorMessage() const { return error_; }

 private:
  OpenResult Prepare(std::string& reason);
  OpenResult CheckReadable(std::string& reason);
  OpenResult CheckTables(bool& hasTable, std::string& reason);
  OpenResult CheckColumns(std::string& reason);
  OpenResult Configure(bool hasTable, std::string& reason);
  OpenResult ReadRows(MemorySettingsStore& into, std::string& reason);
  OpenResult Failure(int rc, std::string& reason);

  // The connection is declared first so the statements are finalized before it closes.
  SqliteConnection db_;
  SqliteStatement upsert_;
  std::filesystem::path path_;
  std::string error_;
  bool readOnly_ = false;
};

}  // namespace sf
