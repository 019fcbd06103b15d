// MatchStartLabel: the "YOU" over the player's spinner as a match begins, so
// the player finds their spinner among the bots at a glance. It appears when
// play begins: with the ready sequence (state Tutorial), and again in full
// when the match starts (the first Start; the ready banner covers it until
// then). Each time it stays `showTime` seconds of game time, then fades out
// over `fadeTime`, and once gone it stays gone for the rest of the match. It
// waits while game time stands still.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/TextLabel.h"
#include "game/match/GameState.h"

namespace sf {

class MatchStartLabel final : public Behaviour {
 public:
  static constexpr const char* kText = "YOU";

  float showTime = 2.5f;  ///< game seconds at full strength
  float fadeTime = 0.4f;  ///< game seconds of the fade that follows
  Handle<TextLabel> label;

  /// The label is on screen (fading included).
  bool Showing() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Phase { Waiting, Shown, Done };
  void GameStateChanged(GameState state);
  void Show(bool on);
  /// The label's alpha (letters and rim) as a share of its full strength.
  void SetStrength(float share);
  Phase phase_ = Phase::Waiting;
  bool started_ = false;  ///< the match's first Start has come
  float shownFor_ = 0;
  float fullAlpha_ = 1, fullOutlineAlpha_ = 1;
};

}  // namespace sf
