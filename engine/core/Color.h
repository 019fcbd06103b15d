// Color: a linear RGBA colour with components in [0, 1], and the HTML colour
// codes the game's text assets use ("#RRGGBB", "#RRGGBBAA", "#RGB" and a few
// colour names), parsed without ever throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sf {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float rr, float gg, float bb, float aa = 1) : r(rr), g(gg), b(bb), a(aa) {}
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Parses "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name (red, white, ...).
  static std::optional<Color> ParseHtml(std::string_view text);
  /// "RRGGBB" in upper-case hexadecimal, as rich text colour tags want it.
  std::string ToHexRGB() const;
};

constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace sf
