/*
 * Turns the characters between one '<' and its '>' into a RichTextTag, keeping no state between
 * calls. RichTextTag::Read narrows them to printable ASCII and splits them at the first '='; a
 * name with a value goes to ReadValueTag, a bare name to a table of fixed tags. A value that
 * cannot be read leaves the kind at its default, Unknown, on which Reader::Apply in RichText.cpp
 * returns false and the '<' is shown as text.
 */
#include "engine/render/text/RichTextTag.h"

#include <optional>
#include <string>

namespace sf {

namespace {

/// Largest accepted <size>: a size or a percentage; more is a typo, not a style.
constexpr float kMaxSizeValue = 10000;
// Nine digits reach at most 999999999, which a 32-bit int holds, so the sum in ReadSprite cannot
// overflow.
constexpr int kMaxSpriteDigits = 9;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The tag text as ASCII, or nothing when it holds anything else.
std::optional<std::string> ToAscii(std::u32string_view inside) {
  std::string out;
  out.reserve(inside.size());
  for (char32_t c : inside) {
    if (c < 0x21 || c > 0x7E) return std::nullopt;  // no spaces or controls inside a tag
    out.push_back(static_cast<char>(c));
  }
  return out;
}

std::optional<int> ReadSprite(std::string_view value) {
  if (value.empty() || value.size() > kMaxSpriteDigits) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (!IsDigit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

/// "12", "12.5": a non-negative decimal number no larger than kMaxSizeValue.
std::optional<float> ReadNumber(std::string_view value) {
  const size_t dot = value.find('.');
  const std::string_view whole = value.substr(0, dot);
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view{} : value.substr(dot + 1);
  // Digits are needed on both sides of a dot: ".5" and "12." are refused, while "12" has no dot
  // and passes with an empty fraction.
  if (whole.empty() || (dot != std::string_view::npos && fraction.empty())) return std::nullopt;
  double number = 0;
  for (char c : whole) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
    if (number > kMaxSizeValue) return std::nullopt;
  }
  double unit = 1;
  for (char c : fraction) {
    if (!IsDigit(c)) return std::nullopt;
    unit /= 10;
    number += (c - '0') * unit;
  }
  // The test in the first loop sees whole digits only: "10000.5" gets through it at 10000 and is
  // refused here.
  if (number > kMaxSizeValue) return std::nullopt;
  return static_cast<float>(number);
}

RichTextTag Known(RichTextTag::Kind kind) {
  RichTextTag tag;
  tag.kind = kind;
  return tag;
}

RichTextTag ReadValueTag(std::string_view name, std::string_view value) {
  RichTextTag tag;
  if (name == "color") {
    std::string lower(value);
    for (char& c : lower) c = LowerAscii(c);
    // Hex digits and colour names match in either case because the value is lowered first.
    if (auto color = Color::ParseHtml(lower)) {
      tag.kind = RichTextTag::Kind::ColorOpen;
      tag.color = *color;
    }
  } else if (name == "sprite") {
    if (auto n = ReadSprite(value)) {
      tag.kind = RichTextTag::Kind::Sprite;
      tag.sprite = *n;
    }
  } else if (name == "size") {
    // "150%" becomes the factor 1.5, which the caller multiplies by the enclosing size; "150"
    // stays a size of its own. A lone "%" leaves ReadNumber an empty string, which it refuses.
    const bool percent = !value.empty() && value.back() == '%';
    if (auto number = ReadNumber(percent ? value.substr(0, value.size() - 1) : value)) {
      tag.kind = RichTextTag::Kind::SizeOpen;
      tag.sizeIsFactor = percent;
      tag.size = percent ? *number / 100 : *number;
    }
  }
  return tag;
}

}  // namespace

RichTextTag RichTextTag::Read(std::u32string_view inside) {
  if (inside.size() > kMaxInsideLength) return {};
  const std::optional<std::string> ascii = ToAscii(inside);
  if (!ascii) return {};
  const std::string& text = *ascii;
  const size_t equals = text.find('=');
  std::string name = text.substr(0, equals);
  for (char& c : name) c = LowerAscii(c);
  // A closing or bold tag with a value, such as "/size=2" or "b=1", ends up here too and reads as
  // Unknown, since ReadValueTag knows just the three names that take one.
  if (equals != std::string::npos) return ReadValueTag(name, std::string_view(text).substr(equals + 1));

  struct Plain {
    std::string_view name;
    Kind kind;
  };
  static constexpr Plain kPlain[] = {
      {"/color", Kind::ColorClose},     {"/size", Kind::SizeClose}, {"b", Kind::BoldOpen},
      {"/b", Kind::BoldClose},          {"br", Kind::LineBreak},    {"noparse", Kind::NoparseOpen},
      {"/noparse", Kind::NoparseClose},
  };
  for (const Plain& plain : kPlain)
    if (plain.name == name) return Known(plain.kind);
  return {};
}

}  // namespace sf
