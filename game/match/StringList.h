// StringList: the one reader of a JSON list of strings, the form the game
// keeps its bot names, colour lists and results history in. Each caller
// decides what an unreadable list or an entry that is not a string means for
// it (and says so in its own words); the reader only reports what it found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sf {

struct StringList {
  std::vector<std::string> strings;  ///< the list's strings, in order
  bool skippedOthers = false;        ///< the list held entries that are not strings (left out)
};

/// The strings of the JSON list in `json`; nothing when the text is not a JSON list.
std::optional<StringList> ReadStringList(std::string_view json);
/// The strings of an already parsed JSON value; nothing when it is not a list.
std::optional<StringList> StringListOf(const nlohmann::json& list);

}  // namespace sf
