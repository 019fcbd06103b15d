// SpinnerPalettes: the colour sets spinner bodies are painted with, per skin.
// Bots take theirs out of the pool (no two bots of a match share a palette of
// the same skin); the player draws from a separate copy that never shrinks.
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

  /// A random palette of the skin, removed from the pool; none when the skin has none left.
  std::optional<Palette> Take(int skin, Random& random);
  /// A random palette of the skin, left in place; none when the skin has none.
  std::optional<Palette> Pick(int skin, Random& random) const;
  size_t SkinCount() const { return bySkin_.size(); }
  size_t PaletteCount(int skin) const;

 private:
  std::vector<std::vector<Palette>> bySkin_;
};

}  // namespace sf
