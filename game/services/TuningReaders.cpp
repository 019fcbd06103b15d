/*
 * Turns remote JSON text into typed tuning values, all or nothing: a single missing, unparsable or
 * out-of-range member makes the whole result nullopt, so a caller never gets a half-read table.
 * Both readers parse through ParseBoundedJson, check the shape, convert each text to a number and
 * look up its range under a dotted key.
 */
#include "game/services/TuningReaders.h"

#include <string>

#include "game/match/K.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteRanges.h"

namespace sf {

std::optional<std::vector<WinDiffStep>> ParseWinDiff(std::string_view json, std::string_view key) {
  nlohmann::json parsed = ParseBoundedJson(json);
  const RemoteRange* rows = RemoteRangeOf(key);
  // A key without a RemoteRange has no limit on its rows, but an empty table is refused all the
  // same.
  if (!parsed.is_array() || parsed.empty() || (rows && !rows->HoldsCount(parsed.size()))) return std::nullopt;
  const std::string percKey = std::string(key) + ".perc", valKey = std::string(key) + ".val";
  std::vector<WinDiffStep> out;
  for (const auto& item : parsed) {
    if (!item.is_object()) return std::nullopt;
    auto perc = item.find("perc");
    auto val = item.find("val");
    if (perc == item.end() || val == item.end() || !perc->is_string() || !val->is_string())
      return std::nullopt;
    auto p = ParseIntText(perc->get_ref<const std::string&>());
    auto v = ParseFloatText(val->get_ref<const std::string&>());
    if (!p || !v || !InRemoteRange(percKey, *p) || !InRemoteRange(valKey, *v)) return std::nullopt;
    out.push_back({*p, *v});
  }
  return out;
}

std::optional<SpinnerData> ParseSpinnerData(std::string_view json) {
  nlohmann::json parsed = ParseBoundedJson(json);
  if (!parsed.is_object()) return std::nullopt;
  // Each member is checked under its own key, the spinnerData key followed by ".power" for power.
  auto member = [&](const char* name) -> std::optional<float> {
    auto it = parsed.find(name);
    if (it == parsed.end() || !it->is_string()) return std::nullopt;
    std::optional<float> value = ParseFloatText(it->get_ref<const std::string&>());
    if (value && !InRemoteRange(std::string(K::RemoteConfig::spinnerData) + "." + name, *value))
      return std::nullopt;
    return value;
  };
  auto power = member("power"), maxSpeed = member("maxSpeed"), strong = member("strong"),
       impactDur = member("impactDur"), rotationSpeed = member("rotationSpeed");
  if (!power || !maxSpeed || !strong || !impactDur || !rotationSpeed) return std::nullopt;
  // The order must match the fields of SpinnerData, as all five are floats and a swap would
  // compile.
  return SpinnerData{*power, *maxSpeed, *strong, *impactDur, *rotationSpeed};
}

}  // namespace sf
