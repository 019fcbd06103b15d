/*
 * Tries the folder sources in turn and returns the first usable one; it only builds a path and
 * creates nothing on disk.
 */
#include "app/DataFolder.h"

#include <cstdlib>

namespace sf {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one both come back empty, so callers need one test.
  return v ? std::string(v) : std::string();
}
}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& explicitFolder) {
  if (!explicitFolder.empty()) return explicitFolder;
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  std::filesystem::path xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "spinfall";
  std::string home = Env("HOME");
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "spinfall";
  return std::filesystem::current_path() / "spinfall-data";
}

}  // namespace sf
