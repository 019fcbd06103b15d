// FontFileCheck: a look at a TrueType or OpenType file before the font
// reader trusts it. The reader (stb_truetype) follows the offsets it finds
// without checking them, so a cut-short or damaged file could make it read
// past the end of its buffer. This checks the table directory and the tables
// it reads first (head, maxp, hhea, hmtx, loca, cmap) against the file's
// length, and says in words what is wrong, for the error log.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sf {

/// Empty when the font starting at `offset` of `data` passes, else what is wrong with it.
std::string CheckFontTables(std::span<const uint8_t> data, size_t offset);

}  // namespace sf
