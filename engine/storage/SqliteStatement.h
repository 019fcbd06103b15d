// A prepared SQLite statement that finalizes itself. Values always travel as
// bound parameters, so no text from outside ever becomes part of the SQL.
#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace sf {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  /// Takes ownership of a statement prepared by SqliteConnection.
  explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Binds parameter `index` (from 1); each returns the SQLite result code.
  int BindInt(int index, int64_t v);
  int BindText(int index, std::string_view v);
  int BindNull(int index);

  /// Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  /// Makes the statement ready to run again and clears its bindings.
  void Reset();

  /// Column readers for the current row (columns from 0).
  /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int ColumnType(int column) const;
  int64_t ColumnInt(int column) const;
  /// The column's bytes as text; valid until the next Step or Reset.
  std::string_view ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace sf
