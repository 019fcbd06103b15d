// JsonDepth: how deeply a JSON text nests its arrays and objects, read from the
// text itself in one pass and without recursion, so a hostile text (a value
// nested thousands deep) can be turned away before any parser or converter
// walks it recursively.
#pragma once

#include <string_view>

namespace sf {

/// True when no array or object in `text` lies more than `maxDepth` levels deep
/// (a top-level object is level 1). Brackets inside strings do not count; the
/// text need not be valid JSON.
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace sf
