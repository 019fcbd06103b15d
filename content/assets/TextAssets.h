// The game scene's JSON text assets: bot nicknames, spinner palettes, platform
// and water colours per repetition of the shape cycle, and hazard colours.
// They are compiled into the game (no file is read at run time); each function
// returns the same text for the life of the program. A colour string is six
// hexadecimal digits RRGGBB without the leading "#": readers prefix "#" and
// parse it as an HTML colour.
#pragma once

#include <string_view>

namespace sf {

/// JSON array of distinct bot nicknames, each short enough for a name label.
std::string_view PlayerNamesText();
/// JSON array indexed by skin; each entry an array of palettes; each palette
/// holds three colour strings: body, blades/ring, tip/accent.
std::string_view SpinnerColorsText();
/// JSON array indexed by repetition; each entry an array of platform top
/// colours of one theme. Every set has the same length, so a colour index
/// saved after a win is valid in the next repetition too.
std::string_view PlatformColorsText();
/// JSON array of water colours, one per repetition, matching each theme.
std::string_view WaterColorsText();
/// JSON array of warning colours for the arena hazards.
std::string_view HurdleColorsText();

}  // namespace sf
