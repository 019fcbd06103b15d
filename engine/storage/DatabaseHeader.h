// The first 100 bytes of an SQLite file name its page size, the file format
// versions that may read and write it and the schema format. A file whose
// header holds values SQLite refuses ("unsupported file format", a write
// version that makes it read-only for good) can never be used by this game,
// however often it is opened: it is damaged, and is told apart here before
// SQLite is asked to open it.
#pragma once

#include <filesystem>
#include <string>

namespace sf {

/// Empty when the file at `path` is missing, empty, or starts like an SQLite
/// database whose header SQLite can use; otherwise why it cannot be used.
std::string WhyNotAUsableDatabase(const std::filesystem::path& path);

}  // namespace sf
