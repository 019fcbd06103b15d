// The settings table inside one SQLite file: it decides whether a file is a
// settings database we can use, creates the table in a new file, reads every
// row back and writes one row per change. It owns the connection and the
// prepared statements; the values themselves live with the caller.
//
// The file runs with a write-ahead log and synchronous=NORMAL: a write that
// has returned survives the process being killed.
#pragma once

#include <sys/types.h>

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
  /// Only a regular file is opened, and only when the journal, log and index
  /// SQLite keeps beside it are regular files or missing. A file that cannot
  /// be written (it, its folder or its mount is read-only, the disk is full)
  /// is read as it stands and stays read-only: see IsReadOnly. Another copy of
  /// the game holding the file is waited for.
  OpenResult Open(const std::filesystem::path& path, MemorySettingsStore& into, std::string& reason);
  void Close();

  /// Writes one row as one committed change, waiting for another copy of the
  /// game that holds the file. False on failure; ErrorMessage says why.
  bool Write(std::string_view key, const SettingsValue& value);
  /// True when the open file can only be read: every Write fails.
  bool IsReadOnly() const { return readOnly_; }
  /// Why the open file can only be read.
  const std::string& ReadOnlyReason() const { return readOnlyReason_; }
  /// False once the file opened is no longer at its path (deleted, or another
  /// file put in its place): writes would go nowhere anyone reads.
  bool IsStillInPlace() const;
  /// Why the last write failed.
  const std::string& ErrorMessage() const { return error_; }

 private:
  OpenResult OpenOnce(const std::filesystem::path& path, MemorySettingsStore& into, std::string& reason);
  /// Opens the file again as it stands on disk, read-only, for `why`.
  OpenResult ReopenAsSnapshot(const std::string& why, std::string& reason);
  OpenResult RememberWhichFile(std::string& reason);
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
  std::string readOnlyReason_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  /// The SQLite result code of the last failure while opening.
  int lastError_ = 0;
  bool readOnly_ = false;
  /// Opened as it stands on disk, without the files SQLite keeps beside it.
  bool snapshot_ = false;
  /// The last failure while opening was another copy of the game holding the file.
  bool busy_ = false;
};

}  // namespace sf
