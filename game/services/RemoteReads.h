// RemoteReads: remote lists read through the game's gateway (FBAnalytics) and
// checked against their key's range in one call.
#pragma once

#include <vector>

namespace sf {

/// The remote list of whole numbers of `key`, in its range, or the key's default (with a warning).
std::vector<int> ReadRemoteIntList(const char* key);

}  // namespace sf
