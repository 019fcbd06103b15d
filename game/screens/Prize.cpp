/*
 * Writes the wheel's texts from amounts and prizes.
 */
#include "game/screens/Prize.h"

namespace sf {

namespace {
constexpr int kFirstGroupedAmount = 10000;
}  // namespace

std::string CoinAmountText(int coins) {
  std::string digits = std::to_string(coins);
  if (coins < kFirstGroupedAmount) return digits;
  // Works from the right, so inserted commas never shift the places still to come: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

std::string Prize::Label() const {
  if (kind == Kind::SpinnerUnlock) return "Spinner Unlock";
  return CoinAmountText(coins) + kCoinsSuffix;
}

}  // namespace sf
