#include "engine/storage/SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace sf {

SqliteConnection::~SqliteConnection() { Close(); }

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), openError_(std::move(other.openError_)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    openError_ = std::move(other.openError_);
  }
  return *this;
}

namespace {
/// `path` as an SQLite file address ("file:/a%20b/c.db"), every byte that is not plainly safe escaped.
std::string FileUri(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 0xf]);
    }
  }
  return uri;
}
}  // namespace

int SqliteConnection::Open(const std::filesystem::path& path) {
  return OpenWith(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

int SqliteConnection::OpenReadOnlySnapshot(const std::filesystem::path& path) {
  // immutable: SQLite neither locks the file nor looks for its write-ahead log,
  // which it could not create in a folder that is not writable.
  return OpenWith(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SqliteConnection::OpenWith(const std::string& name, int flags) {
  Close();
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    openError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  return rc;
}

void SqliteConnection::Close() {
  // A failed open still hands back a handle that must be closed.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqliteConnection::Prepare(std::string_view sql, SqliteStatement& out, bool keep) {
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                    keep ? SQLITE_PREPARE_PERSISTENT : 0u, &stmt, nullptr);
  out = SqliteStatement(stmt);
  return rc;
}

std::string SqliteConnection::ErrorMessage() const { return db_ ? sqlite3_errmsg(db_) : openError_; }

void SqliteConnection::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }

}  // namespace sf
