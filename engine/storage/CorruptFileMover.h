// Moves a settings file that cannot be read out of the way, so a fresh one can
// start while the old bytes stay on disk for anyone who wants to look at them.
// The new name is "<name>.corrupt-<UTC time as YYYYMMDDTHHMMSSZ>", with "-2",
// "-3"... added when that name is taken; nothing existing is ever overwritten.
// The file's write-ahead log moves with it (renamed to match), and its
// shared-memory index, which only mirrors that log, is removed, so neither can
// leak into the fresh file.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace sf {

class CorruptFileMover {
 public:
  /// The first free aside name for `file` at the moment `now`.
  static std::filesystem::path AsideName(const std::filesystem::path& file,
                                         std::chrono::system_clock::time_point now);
  /// Moves `file` to its aside name, set in `movedTo`; false with `error` when it could not.
  static bool MoveAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now,
                        std::filesystem::path& movedTo, std::string& error);
};

}  // namespace sf
