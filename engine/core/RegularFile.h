// Files the game reads or writes as data (the saved progress, the remote
// values, the transition settings, the analytics log) must be ordinary files:
// opening a FIFO blocks until something writes to it, and a device is not
// data at all. This tells, without opening anything, whether a path is safe
// to open.
#pragma once

#include <filesystem>
#include <string>

namespace sf {

/// Empty when `path` names a regular file (or a link to one) or nothing yet;
/// otherwise why it must not be opened, e.g. "it is a FIFO, not a regular file".
std::string WhyNotARegularFile(const std::filesystem::path& path);

}  // namespace sf
