// PlayerNameMarkup: how a spinner's name is put into the rich text of a row
// (the kill feed, the lobby). Names come from outside the game's own texts
// (the player types theirs; a saved one may be damaged), so the markup shows
// the name exactly as given: a tag in it stays plain text and cannot change
// the look of what follows it, a line break or other unprintable character
// is left out so the row stays one line, and a name longer than
// kShownNameLimit characters is cut there and ends in an ellipsis. A name
// that had to be changed is logged once per call.
#pragma once

#include <string>
#include <string_view>

namespace sf {

/// The most characters of a name a row shows (the name field's own limit).
inline constexpr int kShownNameLimit = 16;

/// Rich-text markup that shows `name` literally, on one line, at most kShownNameLimit characters.
std::string PlayerNameMarkup(std::string_view name);

}  // namespace sf
