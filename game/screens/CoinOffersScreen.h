// CoinOffersScreen: the coin-offer screen while it is open. It sits on the
// root of the screen's template, which the popups open over the canvas and
// close again (the background, the "Close" button, or an earned pack). When
// it starts it fills one row per pack: the amount, the videos watched of the
// price, and either usable buttons (when a video is ready) or the cooldown
// left as minutes:seconds. Once a second it looks again at every row that
// cannot be used yet, so a cooldown that runs out or a video that becomes
// ready shows within a second; word that the ready video was taken (by this
// screen or any other) makes the rows not cooling down unusable at once, and
// word of a new one usable again. A tap on a row starts a video for that pack;
// a video watched to the end counts, and the one that reaches the price pays
// the pack, starts its cooldown and closes the screen.
//
// The template's shape: the root (a background button) has the box as its
// first child; the box has the list as its first child and a child named
// "Close" with a button; row i of the list is a button whose child 0 holds
// the amount text and whose child 1 is the video button with the progress
// or countdown text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace sf {

class Button;
class Node;
class UiText;

class CoinOffersScreen final : public Behaviour {
 public:
  /// Seconds between two looks at the rows that cannot be used yet.
  static constexpr float kRefreshSeconds = 1;

  float timer = 0;  ///< game time since the last refresh was due

  /// The row's video: plays one for pack `index` when a video is ready, else does nothing.
  void BuyCoins(int index);

  /// "<sprite=2>" then the count, "/ " and the price: the row's progress when the screen fills.
  static std::string ProgressText(int count, int price);
  /// `seconds` as "MM:SS" under an hour (3725 s reads "1:02:05", 725 s "12:05"); from an hour on the
  /// hours lead, as many digits as they take ("1:10:00", "168:00:00").
  static std::string CountdownText(int64_t seconds);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Row {
    Button* row = nullptr;
    Button* video = nullptr;
    UiText* amount = nullptr;
    UiText* progress = nullptr;
  };
  /// The parts of row `index` of the list, null where the template lacks them.
  Row RowAt(size_t index) const;
  size_t RowCount() const;
  /// Scales the box to the screen's shape.
  void FitBox(Node& box);
  /// Writes the row's texts and makes its buttons usable or shows its cooldown.
  void Show(size_t index, const Row& row, bool writeTexts);
  /// Closes the popups when this is the coin-offer screen they have open.
  void Close();
  bool VideoReady() const;
  /// The rows not cooling down follow word of a video becoming ready or being taken.
  void FollowVideoReadiness(bool ready);
  Node* list_ = nullptr;
};

}  // namespace sf
