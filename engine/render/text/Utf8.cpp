#include "engine/render/text/Utf8.h"

#include <cstdint>

namespace sf {

namespace {

struct ByteRange {
  uint8_t low, high;
};

/// How many continuation bytes follow a lead byte, and the range the first
/// of them must fall in (which rules out overlong forms, surrogates and
/// values past U+10FFFF). Zero continuations with an empty range: no lead byte.
struct LeadRule {
  int continuations;
  ByteRange first;
};

LeadRule RuleFor(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, {0x80, 0xBF}};
  if (lead == 0xE0) return {2, {0xA0, 0xBF}};
  if (lead == 0xED) return {2, {0x80, 0x9F}};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, {0x80, 0xBF}};
  if (lead == 0xF0) return {3, {0x90, 0xBF}};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, {0x80, 0xBF}};
  if (lead == 0xF4) return {3, {0x80, 0x8F}};
  return {0, {1, 0}};
}

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const LeadRule rule = RuleFor(lead);
    if (rule.continuations == 0) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t value = lead & (0x3F >> rule.continuations);
    size_t next = i + 1;
    int taken = 0;
    for (; taken < rule.continuations && next < bytes.size(); ++taken, ++next) {
      const auto byte = static_cast<uint8_t>(bytes[next]);
      const ByteRange range = taken == 0 ? rule.first : ByteRange{0x80, 0xBF};
      if (byte < range.low || byte > range.high) break;
      value = (value << 6) | (byte & 0x3F);
    }
    // A piece cut short stands for one U+FFFD and gives up only the bytes
    // that were part of it, so the byte that broke it is read afresh.
    out.push_back(taken == rule.continuations ? value : kReplacementCharacter);
    i = next;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (!IsScalarValue(c)) c = kReplacementCharacter;
  auto put = [&](uint32_t byte) { out.push_back(static_cast<char>(static_cast<uint8_t>(byte))); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace sf
