// UiText: rich text in a rect. The markup is the game's (<color=#RRGGBB>,
// <sprite=N>, <br>, line breaks and the rest RichText reads); texts from
// outside (a player's name) go through EscapeRichText first. The font size
// is in canvas units; lines wrap inside the rect's width unless wrap is off,
// and the text block sits in the rect by its horizontal and vertical
// alignment (centre and middle unless set); text longer than the rect shows
// beyond it. A text that must stay in its box (a counter, a timer, a name, a
// price) sets shrinkToFit: it never wraps (its own line breaks stay), its font
// shrinks until the text fits the box, down to minFontSize, and a line still
// too wide is cut with an ellipsis. Fitting() tells how the text meets its
// box as drawn, the one measure the layout checks use too. The outline width is in canvas units too (up to
// what the font's distance field holds). <sprite=N> shows sprite N of `sprites` (the UI set: 0 coin, 1 coin
// stack, 2 video) untinted by the text colour, fading with it; a number the set lacks shows nothing. The
// colour's alpha, the tint and CanvasGroup alphas fade everything, colour tags included. Texts do not take
// pointer presses unless raycastTarget is set. The layout is kept until something it depends on changes.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace sf {

class FontAtlas;

class UiText : public UiGraphic {
 public:
  /// Canvas units: 15 pixels on a 540 x 960 window, 30 on a 1080 x 1920 phone.
  static constexpr float kReadableFontSize = 30;

  /// How the text meets a box, as it is drawn there.
  struct Fitting {
    float fontSize = 0;    ///< the size it is drawn at (below fontSize when it shrank)
    int lines = 0;         ///< lines drawn (an empty text: 0)
    bool cut = false;      ///< a line was cut short with an ellipsis
    bool fits = true;      ///< the drawn text lies inside the box
    bool wrapped = false;  ///< lines wrapped although the box is one line tall at fontSize
  };

  UiText() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;
  HAlign alignment = HAlign::Center;
  VAlign verticalAlignment = VAlign::Middle;
  bool wrap = true;
  /// One line per line break, shrunk to fit the box, then cut with an ellipsis (wrap is ignored).
  bool shrinkToFit = false;
  /// The smallest size shrinkToFit goes to: still readable on the smallest phone the game runs on.
  float minFontSize = kReadableFontSize;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  SpriteSetPtr sprites;
  /// The font; null uses the game's default font.
  std::shared_ptr<const FontAtlas> font;

  const FontAtlas& Font() const;
  /// The text laid out for a rect of this size, relative to the alignment's anchor point.
  const TextLayout& Layout(Vec2 rectSize) const;
  /// How the text meets a box of this size, and in this node's rect.
  Fitting FittingIn(Vec2 rectSize) const;
  Fitting FittingNow() const;
  /// Where the text block lands inside `rect` (local units); an empty text is one empty line tall.
  UiRect TextBoundsIn(const UiRect& rect) const;
  /// The text block in this node's rect, in local units.
  UiRect TextBounds() const;
  /// What a reader sees: the text without its tags.
  std::string VisibleText() const;

  void AppendTo(UiDrawList& list, const UiFrame& frame, float groupAlpha) const override;

 private:
  /// What the layout depends on besides the text.
  struct LayoutKey {
    float fontSize = 0, maxWidth = 0, maxHeight = 0, minFontSize = 0, lineSpacing = 0;
    bool shrink = false;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color;
    const FontAtlas* font = nullptr;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey KeyFor(Vec2 rectSize) const;
  TextStyle StyleAt(float size, const LayoutKey& key) const;
  /// The size the text fits its box at, from fontSize down to minFontSize.
  float ShrunkSize(const LayoutKey& key) const;
  std::shared_ptr<const FontAtlas> ResolvedFont() const;

  mutable LayoutKey cachedKey_;
  mutable std::string cachedText_;
  mutable TextLayout cached_;
  mutable float cachedSize_ = 0;  // the size cached_ is laid out at
  mutable bool hasCache_ = false;
};

}  // namespace sf
