/*
 * Walks a font's table directory and tests the lengths and offsets it relies on before reading
 * through them. Run() checks the header and each directory record, keeps the tables of interest,
 * and hands over to CheckTables(), which tests sizes and counts and then the character map and
 * glyph index. The first failure ends the check and its text becomes the result. The order
 * matters, since the byte readers do no bounds checks of their own.
 */
#include "engine/render/text/FontFileCheck.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

namespace sf {

namespace {

struct Table {
  uint64_t offset = 0, length = 0;
};

class FontBytes {
 public:
  explicit FontBytes(std::span<const uint8_t> data) : data_(data) {}
  // Subtracting from the size, after at is known to be within it, avoids the overflow that at +
  // count could have.
  bool Has(uint64_t at, uint64_t count) const { return at <= data_.size() && count <= data_.size() - at; }
  // Font files store numbers high byte first: the bytes 0x01 0x02 read as 0x0102. The caller must
  // have established with Has() or a table length that both bytes exist.
  uint32_t U16(uint64_t at) const { return static_cast<uint32_t>(data_[at] << 8 | data_[at + 1]); }
  uint32_t U32(uint64_t at) const { return U16(at) << 16 | U16(at + 2); }

 private:
  std::span<const uint8_t> data_;
};

constexpr uint32_t Tag(const char (&name)[5]) {
  return static_cast<uint32_t>(name[0]) << 24 | static_cast<uint32_t>(name[1]) << 16 |
         static_cast<uint32_t>(name[2]) << 8 | static_cast<uint32_t>(name[3]);
}

std::string TagName(uint32_t tag) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto c = static_cast<char>((tag >> shift) & 0xFF);
    // Bytes outside printable ASCII become '?', so a damaged tag cannot put control characters in
    // the message.
    name += c >= 0x20 && c <= 0x7E ? c : '?';
  }
  return name;
}

class Checker {
 public:
  Checker(std::span<const uint8_t> data, size_t offset) : bytes_(data), start_(offset) {}

  std::string Run() {
    if (!bytes_.Has(start_, 12)) return "the file is too short to be a font";
    const uint32_t version = bytes_.U32(start_);
    if (version != 0x00010000 && version != Tag("true") && version != Tag("OTTO") && version != Tag("typ1"))
      return "the file is not a TrueType or OpenType font";
    const uint32_t count = bytes_.U16(start_ + 4);
    if (!bytes_.Has(start_ + 12, uint64_t{count} * 16))
      return "its table directory runs past the end of the file";
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t record = start_ + 12 + uint64_t{i} * 16;
      // Table offsets count from the start of data, not from start_, so fonts sharing one file can
      // be checked one at a time.
      const Table table{bytes_.U32(record + 8), bytes_.U32(record + 12)};
      if (!bytes_.Has(table.offset, table.length))
        return fmt::format("its '{}' table runs past the end of the file (cut short?)",
                           TagName(bytes_.U32(record)));
      // Kept only after its range has passed, so later checks need only compare against the
      // table's own length. A repeated tag replaces the earlier one.
      Remember(bytes_.U32(record), table);
    }
    return CheckTables();
  }

 private:
  void Remember(uint32_t tag, Table table) {
    if (tag == Tag("head")) head_ = table;
    if (tag == Tag("maxp")) maxp_ = table;
    if (tag == Tag("hhea")) hhea_ = table;
    if (tag == Tag("hmtx")) hmtx_ = table;
    if (tag == Tag("cmap")) cmap_ = table;
    if (tag == Tag("loca")) loca_ = table;
    if (tag == Tag("glyf")) glyf_ = table;
    if (tag == Tag("CFF ")) cff_ = table;
  }

  std::string CheckTables() const {
    if (!head_ || !maxp_ || !hhea_ || !hmtx_ || !cmap_) return "a table every font needs is missing";
    if (head_->length < 54 || maxp_->length < 6 || hhea_->length < 36) return "a header table is too short";
    const uint32_t unitsPerEm = bytes_.U16(head_->offset + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384)
      return fmt::format("its em size ({} units) is not valid", unitsPerEm);
    const uint32_t glyphs = bytes_.U16(maxp_->offset + 4);
    const uint32_t metrics = bytes_.U16(hhea_->offset + 34);
    if (glyphs == 0 || metrics == 0 || metrics > glyphs) return "its glyph count does not match its metrics";
    // The first metrics glyphs take 4 bytes each, the rest 2: with 100 glyphs and 40 metrics, 160
    // + 120 = 280 bytes.
    if (hmtx_->length < uint64_t{metrics} * 4 + uint64_t{glyphs - metrics} * 2)
      return "its glyph metrics are cut short";
    if (std::string error = CheckCmap(); !error.empty()) return error;
    if (glyf_ && loca_) return CheckLoca(glyphs);
    if (!cff_) return "it has no glyph outlines";
    return {};
  }

  std::string CheckCmap() const {
    if (cmap_->length < 4) return "its character map is too short";
    const uint32_t count = bytes_.U16(cmap_->offset + 2);
    if (cmap_->length < 4 + uint64_t{count} * 8) return "its character map is cut short";
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t subtable = bytes_.U32(cmap_->offset + 4 + uint64_t{i} * 8 + 4);
      if (subtable + 8 > cmap_->length) return "its character map points outside itself";
    }
    return {};
  }

  std::string CheckLoca(uint32_t glyphs) const {
    const bool longOffsets = bytes_.U16(head_->offset + 50) != 0;
    const uint64_t entry = longOffsets ? 4 : 2;
    // One entry more than there are glyphs, because a glyph ends where the next begins.
    if (loca_->length < (uint64_t{glyphs} + 1) * entry) return "its glyph index is cut short";
    auto offsetOf = [&](uint32_t i) {
      const uint64_t at = loca_->offset + i * entry;
      // Short entries hold half the offset: a stored 300 means byte 600.
      return longOffsets ? uint64_t{bytes_.U32(at)} : uint64_t{bytes_.U16(at)} * 2;
    };
    // A glyph with an outline starts with a 10-byte header, which must be inside the outlines.
    constexpr uint64_t kGlyphHeader = 10;
    for (uint32_t i = 0; i < glyphs; ++i) {
      const uint64_t begin = offsetOf(i), end = offsetOf(i + 1);
      if (begin != end && begin + kGlyphHeader > glyf_->length)
        return fmt::format("glyph {} lies outside its outlines", i);
    }
    return {};
  }

  FontBytes bytes_;
  uint64_t start_;
  std::optional<Table> head_, maxp_, hhea_, hmtx_, cmap_, loca_, glyf_, cff_;
};

}  // namespace

std::string CheckFontTables(std::span<const uint8_t> data, size_t offset) {
  return Checker(data, offset).Run();
}

}  // namespace sf
