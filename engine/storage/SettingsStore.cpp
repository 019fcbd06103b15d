/*
 * Tries the SQLite file first and falls back to a store in memory, so the caller gets a store
 * either way.
 */
#include "engine/storage/SettingsStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SqliteSettingsStore.h"

namespace sf {

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& path) {
  std::string error;
  if (auto store = SqliteSettingsStore::OpenFile(path, error)) return store;
  Log::Errorf(
      "settings: cannot keep settings in {} ({}); this session keeps them in memory and "
      "nothing will be saved",
      path.string(), error);
  // This store starts empty, so reads give the caller's defaults until a key is set in this
  // session.
  return std::make_unique<MemorySettingsStore>(
      fmt::format("nothing is saved this session: cannot keep settings in {} ({})", path.string(), error));
}

}  // namespace sf
