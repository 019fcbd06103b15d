/*
 * Turns JSON text assets into the lists the game reads. Each accessor parses its text in a
 * function-local static on the first call and then returns a reference to that same object, so
 * callers may keep the reference. Flat lists go through ReadStringList, and lists of lists are
 * parsed here and read entry by entry.
 */
#include "content/GameSceneLists.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "content/assets/TextAssets.h"
#include "engine/core/Log.h"
#include "game/match/StringList.h"

namespace sf {

namespace {
std::vector<std::string> ParseStringList(std::string_view json, const char* what) {
  std::optional<StringList> list = ReadStringList(json);
  if (!list) {
    Log::Errorf("{} is not a JSON list", what);
    return {};
  }
  return std::move(list->strings);
}

std::vector<std::vector<std::string>> ParseStringLists(std::string_view json, const char* what) {
  std::vector<std::vector<std::string>> out;
  // The final false turns exceptions off: broken text gives a discarded value, which fails the
  // array test below.
  nlohmann::json parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (!parsed.is_array()) {
    Log::Errorf("{} is not a JSON list of lists", what);
    return out;
  }
  for (const auto& entry : parsed) {
    std::optional<StringList> list = StringListOf(entry);
    // An entry that does not read becomes an empty list instead of being dropped, so later sets
    // keep their index: if the second of three fails, the third is still at 2.
    out.push_back(list ? std::move(list->strings) : std::vector<std::string>{});
  }
  return out;
}
}  // namespace

const std::vector<std::string>& PlayerNames() {
  static const std::vector<std::string> names = ParseStringList(PlayerNamesText(), "The bot names asset");
  return names;
}

const SpinnerPalettes& SpinnerColors() {
  static const SpinnerPalettes palettes = SpinnerPalettes::Parse(SpinnerColorsText());
  return palettes;
}

const std::vector<std::vector<std::string>>& PlatformColorSets() {
  static const std::vector<std::vector<std::string>> sets =
      ParseStringLists(PlatformColorsText(), "The platform colours asset");
  return sets;
}

const std::vector<std::string>& WaterColors() {
  static const std::vector<std::string> colors =
      ParseStringList(WaterColorsText(), "The water colours asset");
  return colors;
}

const std::vector<std::string>& HurdleColors() {
  static const std::vector<std::string> colors =
      ReadStringList(HurdleColorsText()).value_or(StringList{}).strings;
  return colors;
}

}  // namespace sf
