// The built-in defaults of every remote key, in table order. Numbers are
// 32-bit integers read with GetNumber; everything else is a text, JSON for all
// but initCamPos and initCamAngle, with every number written as a JSON string.
#pragma once

#include <string_view>

#include "game/services/RemoteValue.h"

namespace sf {

/// The twenty keys with their defaults.
const RemoteValues& RemoteDefaultTable();
/// The default of `key`, or nullptr for a key that is not in the table.
const RemoteValue* RemoteDefault(std::string_view key);

}  // namespace sf
