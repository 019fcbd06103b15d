// UiLayoutCheck: what a player would find wrong with the UI on screen now.
// It looks at every text that is drawn and every control that shows:
// - a text that overflows its box or wraps in a box one line tall (as
//   UiText::FittingNow measures it, the measure the text is drawn by);
// - a text or control that reaches past an edge of the screen;
// - a text drawn over another text, as they are drawn (rotated, scaled);
// - a control whose tap area (the middle half of its rect, where a finger
//   lands) another element drawn above it overlaps, or where another element
//   takes the tap.
// Elements wholly off screen count as slid away, unless they are named
// `required` (the controls a screen must offer). A control whose tap lands
// on an element covering the whole screen (a modal panel's dimmer) is behind
// that panel, not covered; those full-screen elements are never "covering".
// Texts cut short with an ellipsis are listed, not faults: that is how a text
// of unbounded length (a player's name) fits.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace sf {

class World;

struct UiLayoutIssue {
  enum class Kind { Overflow, Wrapped, OffScreen, Covered, Overlap };
  Kind kind = Kind::Overflow;
  std::string element;
  std::string other;  ///< Covered: what covers it; Overlap: the text drawn under it
  /// "coinsText overflows its box", "retryRect is covered by killFeedRow", "spinnerText1 overlaps
  /// spinnerText0".
  std::string Describe() const;
};

struct UiLayoutReport {
  std::vector<UiLayoutIssue> issues;
  std::vector<std::string> cut;  ///< texts cut short with an ellipsis
  int texts = 0;                 ///< texts looked at
  int controls = 0;              ///< controls looked at
  bool Ok() const { return issues.empty(); }
};

/// Checks the UI of the world as it stands; `required` controls must be on screen.
UiLayoutReport CheckLayout(const World& world, std::span<const std::string> required = {});

}  // namespace sf
