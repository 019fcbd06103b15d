/*
 * Converts between colours and their HTML text. Parsing tries a name table unless the text starts
 * with '#', and reports anything unreadable as an empty optional; formatting goes the other way
 * and drops alpha.
 */
#include "engine/core/Color.h"

#include <cmath>

#include <fmt/format.h>

namespace sf {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Named {
  std::string_view name;
  Color color;
};
constexpr Named kNamed[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};
}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    // Names must match exactly, in lower case: "red" is found, "Red" is not.
    for (const Named& n : kNamed)
      if (n.name == text) return n.color;
    return std::nullopt;
  }
  std::string_view hex = text.substr(1);
  // Checking all digits up front means the helpers below never compute with HexDigit's -1.
  for (char c : hex)
    if (HexDigit(c) < 0) return std::nullopt;
  auto pair = [&](size_t i) {
    return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f;
  };
  // Multiplying by 17 doubles the digit, so "#F80" equals "#FF8800": 15 gives 255, 8 gives 136.
  auto single = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
  switch (hex.size()) {
    case 3:
      return Color{single(0), single(1), single(2), 1};
    case 4:
      return Color{single(0), single(1), single(2), single(3)};
    case 6:
      return Color{pair(0), pair(2), pair(4), 1};
    case 8:
      return Color{pair(0), pair(2), pair(4), pair(6)};
    default:
      return std::nullopt;
  }
}

// Components are clamped before scaling, so each one fills exactly two digits: 0.5 becomes 127.5,
// rounds to 128 and prints as 80. fmax turns NaN into 0.
std::string Color::ToHexRGB() const {
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
  };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace sf
