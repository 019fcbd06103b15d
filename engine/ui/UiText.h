// UiText: rich text in a rect. The markup is the game's (<color=#RRGGBB>,
// <sprite=N>, <br>, line breaks and the rest RichText reads); texts from
// outside (a player's name) go through EscapeRichText first. The font size
// is in canvas units; lines wrap inside the rect's width unless wrap is off,
// and the text block sits in the rect by its horizontal and vertical
// alignment (centre and middle unless set); text longer than the rect shows
// beyond it. The outline width is in canvas units too (up to what the font's
// distance field holds). <sprite=N> shows sprite N of `sprites` (the UI set:
// 0 coin, 1 coin stack, 2 video) untinted by the text colour, fading with
// it; a number the set lacks shows nothing. The colour's alpha, the tint and
// CanvasGroup alphas fade everything, colour tags included. Texts do not
// take pointer presses unless raycastTarget is set. The layout is kept until
// something it depends on changes.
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
  UiText() { raycastTarget = false; }

  std::string text;
  float fontSize = 48;
  HAlign alignment = HAlign::Center;
  VAlign verticalAlignment = VAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  SpriteSetPtr sprites;
  /// The font; null uses the game's default font.
  std::shared_ptr<const FontAtlas> font;

  const FontAtlas& Font() const;
  /// The text laid out for a rect of this width, relative to the alignment's anchor point.
  const TextLayout& Layout(float rectWidth) const;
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
    float fontSize = 0, maxWidth = 0, lineSpacing = 0;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color;
    const FontAtlas* font = nullptr;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey KeyFor(float rectWidth) const;
  std::shared_ptr<const FontAtlas> ResolvedFont() const;

  mutable LayoutKey cachedKey_;
  mutable std::string cachedText_;
  mutable TextLayout cached_;
  mutable bool hasCache_ = false;
};

}  // namespace sf
