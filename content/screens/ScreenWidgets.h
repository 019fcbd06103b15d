// ScreenWidgets: the building blocks every screen of the game is made of, in
// one house style: rounded boxes cut from one 9-slice sprite, bold white text
// with a dark outline (inline coin and video icons from the UI sprite set),
// buttons that are a tinted box with a label and that keep their presses
// away from the spinner, icons, and the state slides of UIPos. Sizes and
// positions are canvas units of the 1080 x 1920 reference canvas.
#pragma once

#include <string>

#include "content/screens/ScreenSprites.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/match/GameState.h"

namespace sf {

class Button;
class Canvas;
class Node;
class RectTransform;
class UIPos;
class UiImage;
class UiText;

/// Where a rect sits in its parent: an anchor point, the pivot's offset from it, a size.
struct Spot {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

namespace anchors {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchors

namespace palette {
inline constexpr Color kPlay{0.24f, 0.78f, 0.33f, 1};
inline constexpr Color kVideo{0.55f, 0.33f, 0.98f, 1};
inline constexpr Color kCoin{1.0f, 0.7f, 0.12f, 1};
inline constexpr Color kRetry{1.0f, 0.55f, 0.16f, 1};
inline constexpr Color kQuiet{0.45f, 0.47f, 0.58f, 1};
inline constexpr Color kPanel{0.13f, 0.14f, 0.3f, 0.96f};
inline constexpr Color kPill{0.06f, 0.07f, 0.18f, 0.55f};
inline constexpr Color kBand{0.02f, 0.02f, 0.08f, 0.6f};
inline constexpr Color kDim{0, 0, 0, 0.6f};
inline constexpr Color kOutline{0.08f, 0.07f, 0.2f, 1};
inline constexpr Color kHighlight{1.0f, 0.86f, 0.3f, 1};
}  // namespace palette

/// The canvas of a piece of the game's screens on `node`: every shape of window shows the
/// whole 1080 x 1920 reference (a portrait column), and the canvas reaches further along the
/// window's longer side, so a landscape window gets the portrait layout in the middle with the
/// corner texts in its corners and the match filling the rest.
Canvas& AddScreenCanvas(Node& node, int sortOrder = 0);
/// A child node of `parent` with a rect at `spot`.
RectTransform& AddRect(Node& parent, std::string name, const Spot& spot);
/// A rect that fills its parent.
RectTransform& AddFill(Node& parent, std::string name);
/// Bold white outlined text (inline sprites: the UI set) that shrinks to fit its box; texts of
/// several lines set shrinkToFit off to wrap.
UiText& AddText(Node& parent, std::string name, std::string text, float fontSize, const Spot& spot);
/// A rounded box of `color`.
UiImage& AddBox(Node& parent, std::string name, Color color, const Spot& spot);
/// A picture.
UiImage& AddIcon(Node& parent, std::string name, SpritePtr sprite, const Spot& spot);
/// A rounded button (with a centred label named `name` + "Label" when there is one); presses on it
/// never steer.
Button& AddButton(Node& parent, std::string name, Color color, const Spot& spot, std::string label = "",
                  float fontSize = 64);
/// The text of a button made by AddButton.
UiText* LabelOf(Button& button);
/// A dark band across the whole width behind a panel's texts.
UiImage& AddBand(Node& panel, float height);
/// A full-screen dimmer that takes every press meant for what lies beneath (modal panels).
UiImage& AddDimmer(Node& parent);
/// Makes the presses that land on `node` its own: a surface (a backdrop, a box) that keeps its
/// tint when pressed and whose presses never steer.
Button& TakePresses(Node& node);
/// The frame of a modal panel built on `root`: `root` fills its parent, dims everything beneath
/// and takes the presses meant for it; its first child, the box `boxName`, is a panel of `size` in
/// the middle that takes its own presses. Returns the box.
UiImage& AddModalFrame(Node& root, std::string boxName, Vec2 size);
/// A button of a dialog's bottom row, `x` from the middle of the box: the confirming one on the
/// right, the one that backs out on the left, a lone one in the middle.
Button& AddDialogButton(Node& box, std::string name, Color color, float x, std::string label);
/// A several-line text hung from the top of `box`, `top` below its edge, wrapping over its lines.
UiText& AddDialogText(Node& box, std::string name, std::string text, float fontSize, float top, Vec2 size);
/// A bar: a dark track at `spot` with a left-to-right fill `inset` inside it, empty; returns the fill.
UiImage& AddFillBar(Node& parent, std::string trackName, std::string fillName, const Spot& spot, float inset);

/// Places for each state of a UIPos slide.
struct StatePlaces {
  Vec2 idle, tutorial, start, win, lose;
};
/// The same place for every state but the home screen's.
constexpr StatePlaces AwayFromHome(Vec2 home, Vec2 away) { return {home, away, away, away, away}; }
/// Slides the node between places per state; removes it after `removeAfter` when `remove` is set.
UIPos& SlideWithState(Node& node, const StatePlaces& places, bool remove = false,
                      GameState removeAfter = GameState::Tutorial);

}  // namespace sf
