#include "engine/input/Key.h"

#include <array>

namespace sf {

namespace {
// Indexed by the enum value; the static_assert keeps the table and the enum in step.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Other", "Escape", "Return", "Backspace", "Tab", "Space",  "Left",
    "Right", "Up",     "Down",   "Home",      "End", "Delete",
};
static_assert(kNames.back() == "Delete", "key name table out of step with enum Key");
}  // namespace

std::string_view KeyName(Key key) {
  auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

bool ParseKey(std::string_view name, Key& out) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Key>(i);
      return true;
    }
  }
  return false;
}

}  // namespace sf
