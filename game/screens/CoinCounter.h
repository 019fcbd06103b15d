// CoinCounter: the wallet on screen. SetCoins shows the balance at once
// ("<sprite=0> 12,500"); AddCoins pops a "+ coins" badge up for a second and
// counts the counter up to the new balance in 20 steps over one second of
// game time, always ending on the wallet's balance as it stands then: a
// purchase made during the count-up is not undone by the count's last step,
// and no step shows more than the wallet holds. Two gains close together run
// side by side; the later one ends last, on the full balance.
#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace sf {

class UIManager;

class CoinCounter {
 public:
  explicit CoinCounter(UIManager& ui) : ui_(ui) {}

  void Show(int coins);
  void Add(int previousCoins, int coins);
  /// Counts from originalValue up by additionalValue over `duration` seconds of game time.
  Routine CountUp(int originalValue, int additionalValue, float duration);

 private:
  void PopBadge();
  void Write(int coins);
  UIManager& ui_;
  int64_t balance_ = 0;  // the wallet's balance as it last told the counter
};

}  // namespace sf
