#include "engine/storage/CorruptFileMover.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

namespace sf {

namespace {

namespace fs = std::filesystem;

/// The name SQLite gives a companion file of `file` ("-wal", "-shm").
fs::path Companion(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

/// True when something (even a dangling link) already has this name.
bool Taken(const fs::path& name) {
  std::error_code ec;
  return fs::symlink_status(name, ec).type() != fs::file_type::not_found;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

fs::path CorruptFileMover::AsideName(const fs::path& file, std::chrono::system_clock::time_point now) {
  const std::string base = file.filename().string() + ".corrupt-" + UtcStamp(now);
  fs::path candidate = file.parent_path() / base;
  for (int counter = 2; Taken(candidate) || Taken(Companion(candidate, "-wal")); ++counter) {
    candidate = file.parent_path() / fmt::format("{}-{}", base, counter);
  }
  return candidate;
}

bool CorruptFileMover::MoveAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                 fs::path& movedTo, std::string& error) {
  const fs::path aside = AsideName(file, now);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    error = fmt::format("cannot rename it to {}: {}", aside.string(), ec.message());
    return false;
  }
  movedTo = aside;

  const fs::path wal = Companion(file, "-wal");
  if (Taken(wal)) {
    fs::rename(wal, Companion(aside, "-wal"), ec);
    // A log left behind would be replayed into the fresh file: it must not stay.
    if (ec) fs::remove(wal, ec);
    if (ec) {
      error = fmt::format("moved it to {} but cannot move or remove {}: {}", aside.string(), wal.string(),
                          ec.message());
      return false;
    }
  }
  fs::remove(Companion(file, "-shm"), ec);
  return true;
}

}  // namespace sf
