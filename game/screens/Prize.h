// Prize: what a segment of the prize wheel pays, some coins or the spinner
// unlock. The segment's label is written from the prize, so the text shown
// and what is paid can never disagree.
#pragma once

#include <string>

namespace sf {

struct Prize {
  enum class Kind { Coins, SpinnerUnlock };

  /// What follows the amount in a coin prize's texts.
  static constexpr const char* kCoinsSuffix = " Coins";

  Kind kind = Kind::Coins;
  int coins = 0;  ///< what a coin prize pays

  static constexpr Prize OfCoins(int amount) { return {Kind::Coins, amount}; }
  static constexpr Prize Spinner() { return {Kind::SpinnerUnlock, 0}; }

  bool IsCoins() const { return kind == Kind::Coins; }
  /// The segment's text: "100 Coins", "10,000 Coins", "Spinner Unlock".
  std::string Label() const;

  bool operator==(const Prize&) const = default;
};

/// A coin amount as a wheel label writes it: "1000" as it is, from 10,000 up with a comma
/// between each group of three digits ("10,000").
std::string CoinAmountText(int coins);

}  // namespace sf
