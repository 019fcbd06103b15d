// TransitionSettingsReader: transition settings a developer gives the game to
// try every kind of transition without a rebuild. The command-line option
// --transition (or, without it, the environment variable SPINFALL_TRANSITION)
// holds either a JSON object itself (text starting with '{'; text starting
// with '[' is JSON too, and is refused as not an object) or the path of a
// file holding one, for example
//   SPINFALL_TRANSITION='{"animationTypeExit": "Circle", "circleSlideExit": "DownToUp"}'
// Keys are the setting names of TransitionSettings. Types, slides, directions
// and easings are given by name (as written in the code: "Circle", "InOutQuad")
// or by their number; colours as "#RRGGBB", "#RRGGBBAA" or a colour name;
// durations in seconds from 0 to 10; circle sizes in canvas units from 0 to
// 100000. The text is outside input: a key that is unknown or a value that is
// not one of these logs a warning naming the key and leaves the scene's value
// as it was; text that is not a JSON object (or a file that cannot be read)
// logs a warning and changes nothing. Nothing here ever throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/scenes/TransitionSettings.h"

namespace sf {

inline constexpr const char* kTransitionVariable = "SPINFALL_TRANSITION";

/// Applies every valid key of `object`; `source` names where it came from in warnings.
/// Returns how many settings were changed.
int ApplyTransitionJson(const nlohmann::json& object, TransitionSettings& settings, std::string_view source);
/// Parses `text` as a JSON object and applies it.
int ApplyTransitionText(std::string_view text, TransitionSettings& settings, std::string_view source);
/// Applies the developer's transition (the --transition value given to UseDeveloperTransition,
/// else SPINFALL_TRANSITION): JSON text or a file path; nothing when neither is set or it is empty.
int ApplyDeveloperTransition(TransitionSettings& settings);
/// The --transition value of this run, used from now on instead of SPINFALL_TRANSITION
/// (nullopt goes back to the variable).
void UseDeveloperTransition(std::optional<std::string> value);

}  // namespace sf
