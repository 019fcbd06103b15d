// RivalArrows: during play, a small arrow on the edge of the screen for each
// bot still in the match that the main camera does not see, on the line from
// the screen's centre towards the bot, turned to point at it and tinted in
// the bot's main colour, so that no hit comes from nowhere. A bot whose body
// still shows at an edge counts as seen. An arrow fades in as its bot leaves
// the view and out as it comes back (kFadeSeconds, real time); a bot that has
// fallen loses its arrow at once, and outside play (any state but Start) no
// arrow shows. The node it sits on fills the canvas; the arrows are its
// children, made as bots appear.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "game/screens/ScreenEdge.h"

namespace sf {

class Camera;
class EnemyScript;
class UiImage;

class RivalArrows final : public Behaviour {
 public:
  /// Seconds an arrow takes to fade fully in or out.
  static constexpr float kFadeSeconds = 0.2f;
  /// A bot whose centre is this far past an edge (screen fractions) still shows part of its body
  /// on screen: it counts as seen and has no arrow over it.
  static constexpr float kSeenBeyondEdge = 0.04f;

  // Set by the scene.
  std::shared_ptr<const Image> arrowSprite;  ///< points right; white, tinted per bot
  float arrowSize = 80;                      ///< canvas units
  EdgeInsets insets;                         ///< where the arrows' centres keep from the edges

  /// The arrow of `bot`, or nullptr when it has none yet (tests look at it).
  UiImage* ArrowOf(const EnemyScript& bot) const;

  void LateUpdate() override;

 private:
  struct Pointer {
    Handle<EnemyScript> bot;
    Handle<UiImage> arrow;
    float alpha = 0;
  };
  /// Every bot still in the match has a pointer; pointers of gone or fallen bots are kept, hidden.
  /// The bots come from the spawner's roster (a look through the whole world every frame cost
  /// more than the match's physics).
  void TakeNewBots();
  /// True when the bot on `spinner` already has its arrow.
  bool HasArrow(const Node& spinner) const;
  /// The main camera, kept from frame to frame while it stays the main one.
  const Camera* MainCamera();
  /// Fades, places and tints one arrow; `camera` is null when there is nothing to show.
  void Refresh(Pointer& pointer, const Camera* camera, float aspect, Vec2 canvasSize, float fadeStep);
  UiImage& MakeArrow();

  std::vector<Pointer> pointers_;
  Handle<Camera> camera_;
};

}  // namespace sf
