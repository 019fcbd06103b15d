// SpinnerPalettes: the colour sets spinner bodies are painted with, per skin.
// Bots take theirs out of the pool (no two bots of a match share a palette of
// the same skin); the player draws from a separate copy that never shrinks.
// A draw can leave one palette out wherever it stands (the same colours are
// listed under several skins): the bots never wear the player's colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class Random;

/// One colour string per colour slot of a spinner body (six hex digits, no "#").
using Palette = std::vector<std::string>;

class SpinnerPalettes {
 public:
  /// Parses the palette asset: an array by skin of arrays of palettes; bad entries are logged and skipped.
  static SpinnerPalettes Parse(std::string_view json);

  /// A random palette of the skin other than `unlike`, removed from the pool; none when the skin
  /// has no other left.
  std::optional<Palette> Take(int skin, Random& random, const Palette* unlike = nullptr);
  /// A random palette of the skin other than `unlike`, left in place; none when the skin has no other.
  std::optional<Palette> Pick(int skin, Random& random, const Palette* unlike = nullptr) const;
  /// The same colours, slot by slot (hex digits in either case).
  static bool SameColors(const Palette& a, const Palette& b);
  size_t SkinCount() const { return bySkin_.size(); }
  size_t PaletteCount(int skin) const;

 private:
  /// Where the palettes of the skin other than `unlike` stand in its list.
  std::vector<size_t> Candidates(int skin, const Palette* unlike) const;
  std::vector<std::vector<Palette>> bySkin_;
};

}  // namespace sf
