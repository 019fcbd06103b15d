// One open SQLite database file, closed when this goes away. Only fixed SQL
// text written in our code is run or prepared here; values go through the
// bound parameters of SqliteStatement.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/SqliteStatement.h"

struct sqlite3;

namespace sf {

class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  /// Opens the file for reading and writing, creating it when missing; returns
  /// the SQLite result code (ErrorMessage tells more on failure).
  int Open(const std::filesystem::path& path);
  /// Opens the file for reading only, as it stands on disk, without the files
  /// SQLite keeps beside it: for a file in a folder this process cannot write.
  int OpenReadOnlySnapshot(const std::filesystem::path& path);
  /// Closes the file; statements prepared on it must be gone first.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  /// True when the file could only be opened for reading.
  bool IsReadOnly() const;

  /// Runs fixed SQL that returns no rows; returns the SQLite result code.
  int Exec(const char* sql);
  /// Prepares fixed SQL into `out`; `keep` marks a statement that lives as long
  /// as the connection. Returns the SQLite result code.
  int Prepare(std::string_view sql, SqliteStatement& out, bool keep = false);
  /// The message of the last failure on this connection (or of the failed open).
  std::string ErrorMessage() const;
  /// How long a write waits for another process holding the file.
  void SetBusyTimeout(int milliseconds);

 private:
  int OpenWith(const std::string& name, int flags);

  sqlite3* db_ = nullptr;
  std::string openError_;
};

}  // namespace sf
