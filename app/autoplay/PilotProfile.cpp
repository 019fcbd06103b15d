/*
 * Builds each preset from the struct's defaults, which are the expert's values, by changing the
 * fields that differ. Lookup by name compares against these presets, and the list parser uses that
 * lookup for each piece.
 */
#include "app/autoplay/PilotProfile.h"

namespace sf {

PilotProfile PilotProfile::Expert() { return PilotProfile{}; }

PilotProfile PilotProfile::Newcomer() {
  PilotProfile p;
  p.name = "newcomer";
  p.reactionMin = 0.3f;
  p.reactionMax = 0.5f;
  p.noiseDegrees = 20;
  p.noiseChangeSeconds = 0.6f;
  p.liftsPerMinute = 3;
  p.liftMin = 0.3f;
  p.liftMax = 0.8f;
  return p;
}

PilotProfile PilotProfile::Idle() {
  PilotProfile p;
  p.name = "idle";
  p.touches = false;
  return p;
}

std::optional<PilotProfile> PilotProfile::Named(std::string_view name) {
  for (const PilotProfile& p : {Expert(), Newcomer(), Idle()})
    if (p.name == name) return p;
  return std::nullopt;
}

std::optional<std::vector<PilotProfile>> PilotProfile::List(std::string_view names) {
  std::vector<PilotProfile> list;
  for (size_t from = 0;;) {
    size_t comma = names.find(',', from);
    // For "expert,idle" the comma at 6 gives a piece of length 6 and the next start at 7; without
    // a further comma, npos as the length takes the rest.
    std::optional<PilotProfile> p =
        Named(names.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (!p) return std::nullopt;  // an unknown or empty name
    list.push_back(*p);
    if (comma == std::string_view::npos) return list;
    from = comma + 1;
  }
}

}  // namespace sf
