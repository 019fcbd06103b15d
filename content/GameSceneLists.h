// GameSceneLists: the game scene's text assets (TextAssets.h) read into the
// lists the game uses, each once per process behind a thread-safe first use.
// The scene builders hand these to the spawner, the hazards and the lobby, so
// no behaviour parses asset text. An asset that does not read is logged once
// and gives an empty list (each user says what it does without one).
#pragma once

#include <string>
#include <vector>

#include "game/match/SpinnerPalettes.h"

namespace sf {

/// The bot nicknames.
const std::vector<std::string>& PlayerNames();
/// The spinner palettes by skin.
const SpinnerPalettes& SpinnerColors();
/// The platform top colours, one set per repetition of the shape cycle.
const std::vector<std::vector<std::string>>& PlatformColorSets();
/// The water colours, one per repetition.
const std::vector<std::string>& WaterColors();
/// The hazards' warning colours.
const std::vector<std::string>& HurdleColors();

}  // namespace sf
