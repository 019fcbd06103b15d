/*
 * Joins gateway and parser: one key selects the text to read, the range to check and the default
 * to fall back on.
 */
#include "game/services/RemoteReads.h"

#include <string_view>

#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"

namespace sf {

std::vector<int> ReadRemoteIntList(const char* key) {
  return ReadRemote<std::vector<int>>(key, FBAnalytics::GetString(key),
                                      [key](std::string_view json) { return ParseRangedIntList(json, key); });
}

}  // namespace sf
