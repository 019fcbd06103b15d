// BotIdentities: who the bots of a match are. Each bot gets a nickname no other
// bot of the match wears (drawn from the scene's list, which shrinks as names
// are taken; "Bot N" once it runs out) and a flag drawn from a weighted bag
// filled from the remote "flags" weights.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace sf {

class Random;

class BotIdentities {
 public:
  /// The flag codes a bot's flag index points into.
  static constexpr std::array<const char*, 25> flags = {"US", "UK", "AE", "CH", "ES", "CA", "BR", "BE", "AT",
                                                        "AU", "KR", "AR", "PL", "MX", "JP", "ZA", "AL", "IT",
                                                        "IN", "FR", "RU", "WL", "EU", "CN", "PH"};

  std::vector<std::string> names;   ///< the nicknames not taken yet
  std::vector<int> flagPriorities;  ///< the flag bag: each flag index as often as its weight

  /// Refills the flag bag from the remote "flags" text (a JSON object of flag code to weight);
  /// anything else leaves it empty, with a warning.
  void LoadFlags(const std::string& weightsJson);
  /// A nickname for the `number`th bot, taken out of the list (one draw of `random`).
  std::string TakeName(Random& random, int number);
  /// A flag index out of the bag (one draw of `random`); 0 when the bag is empty.
  int DrawFlag(Random& random) const;
};

}  // namespace sf
