// KillFeedRow: one message of the kill feed. From its first frame it slides
// up 20 units into place while fading in (0.2 s), shows "<killer> killed
// <victim>" with each name in its spinner's colour, starts fading out 2.5 s
// after its first frame (0.2 s, game time), then tells the feed it has gone
// and removes itself. While it lives it moves up one slot each time a row
// above it leaves; moves that overlap add up, so a row always lands exactly
// on its slot. Until the UI toolkit exists the row keeps what it shows in
// plain fields.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"

namespace sf {

class TweenManager;

class KillFeedRow final : public Behaviour {
 public:
  static constexpr float kSlotHeight = 100;  ///< anchored distance between two rows
  static constexpr float kSlideDur = 0.2f;   ///< seconds of the slide in, the slide out and a move up
  static constexpr float kShownFor = 2.5f;   ///< seconds from the row's first frame to its slide out

  // Filled in by the feed
  std::string name01;   ///< the killer
  std::string name02;   ///< the victim
  bool mine = false;    ///< the player's spinner is the killer
  bool meDead = false;  ///< the player's spinner is the victim
  Color byColor = Color::White();
  Color toColor = Color::White();

  // Scene data
  Handle<Node> mineO;  ///< decoration shown on the player's kills (optional)

  // What the row shows
  Vec2 anchoredPosition;  ///< the row's place in the feed
  float containerY = 0;   ///< anchored Y of the row's content
  Color bgColor = Color::Clear();
  float textAlpha = 0;
  float strokeAlpha = 0;  ///< the outline image's alpha
  std::string text;       ///< the message, rich text with colour tags
  bool mineShown = false;

  /// The rich text of a row: each name in its colour (upper-case RRGGBB), " killed " in white.
  /// Names cannot open or close tags or break the line: such characters are shown as look-alikes.
  static std::string Message(Color byColor, const std::string& by, Color toColor, const std::string& to);

  /// Slides out now instead of at the end of its time (once: a row already leaving goes on).
  void SlideOutNow();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// A row above has left: move up one slot.
  void PosChanged();
  void SlideOut();
  void Leave();
  void Unsubscribe();
  /// Animates one float of this row (`field` picks it) to `end` over kSlideDur; the tween ends with the row.
  TweenRef Animate(TweenManager& tweens, float& (*field)(KillFeedRow&), float end);

  TweenRef move_;    // the running move up
  float slotY_ = 0;  // where the running move up ends
  bool subscribed_ = false;
  bool leaving_ = false;  // the slide out has begun
};

}  // namespace sf
