/*
 * Wraps one SQLite statement handle and forwards each call to the C API, handing its result codes
 * back unchanged. A run binds parameters, steps, and reads columns while a row is current; Reset
 * then prepares the next run.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace sf {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // The handle held so far is finalized before it is overwritten, or it would leak.
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

int SqliteStatement::BindInt(int index, int64_t v) {
  return sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(v));
}

int SqliteStatement::BindText(int index, std::string_view v) {
  // The caller's text outlives the step that reads it, so SQLite need not copy it.
  return sqlite3_bind_text64(stmt_, index, v.data(), static_cast<sqlite3_uint64>(v.size()), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(stmt_, index); }

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
  // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound in the next run
  // NULL, not its old value.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

int64_t SqliteStatement::ColumnInt(int column) const {
  return static_cast<int64_t>(sqlite3_column_int64(stmt_, column));
}

std::string_view SqliteStatement::ColumnText(int column) const {
  // Fetched before the length, since this call may convert the value to UTF-8 and change its byte
  // count.
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace sf
