// FontLocator: where the game looks for its font files. The environment
// variable SPINFALL_FONT comes first: a font file (used for every weight) or
// a folder holding the DejaVu Sans files. Then the folders where the usual
// Linux distributions and macOS install DejaVu Sans. The list names places
// to try; whether a file there is usable is FontAtlas's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sf {

enum class FontWeight { Regular, Bold };

/// The places a font lookup tries, and what SPINFALL_FONT asked for, so a failure can say so.
struct FontSearch {
  std::string userChoice;          ///< the value of SPINFALL_FONT; empty when unset
  std::vector<std::string> paths;  ///< files to try, best first
};

/// The DejaVu Sans file name of a weight ("DejaVuSans-Bold.ttf").
std::string_view DefaultFontFileName(FontWeight weight);

/// The font files to try for `weight`, best first, with SPINFALL_FONT read from the environment.
FontSearch FindFontCandidates(FontWeight weight);
/// The same with the SPINFALL_FONT value given (empty: unset).
FontSearch FindFontCandidates(FontWeight weight, std::string_view userChoice);

}  // namespace sf
