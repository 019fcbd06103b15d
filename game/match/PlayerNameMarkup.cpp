/*
 * Filters and cuts a name first and escapes it last, so the length limit counts the name's
 * characters and not the escapes.
 */
#include "game/match/PlayerNameMarkup.h"

#include "engine/core/Log.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/UiTextEditing.h"

namespace sf {

std::string PlayerNameMarkup(std::string_view name) {
  TypedText kept = AppendTyped({}, name, kShownNameLimit);
  if (kept.dropped > 0)
    Log::Warnf("The name '{}' holds {} character(s) that cannot be shown; they are left out",
               Log::Shortened(name), kept.dropped);
  if (kept.cut) {
    Log::Warnf("The name '{}' is longer than {} characters; it is shown cut", Log::Shortened(name),
               kShownNameLimit);
    // Comes after the cut, so the ellipsis is extra to the 16 kept.
    kept.text += "\u2026";
  }
  return EscapeRichText(kept.text);
}

}  // namespace sf
