/*
 * Collects the strings of a JSON array in order, from text or from a parsed value.
 */
#include "game/match/StringList.h"

#include <nlohmann/json.hpp>

namespace sf {

std::optional<StringList> ReadStringList(std::string_view json) {
  // Broken text parses to a discarded value instead of throwing, and StringListOf answers nothing
  // for it.
  return StringListOf(nlohmann::json::parse(json.begin(), json.end(), nullptr, false));
}

std::optional<StringList> StringListOf(const nlohmann::json& list) {
  if (!list.is_array()) return std::nullopt;
  StringList out;
  for (const auto& item : list) {
    if (item.is_string()) {
      out.strings.push_back(item.get<std::string>());
    } else {
      out.skippedOthers = true;
    }
  }
  return out;
}

}  // namespace sf
