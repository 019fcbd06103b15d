#include "game/combat/BotIdentities.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/RemoteJson.h"

namespace sf {

namespace {

/// The most draws one flag can have in the bag.
constexpr int kMaxFlagWeight = 1000;

/// The weight of flag `code` in the remote "flags": a whole number from 0 up, one above
/// kMaxFlagWeight capped there; nothing for a negative or non-numeric weight. Both say so.
std::optional<int> FlagWeight(const std::string& code, const nlohmann::ordered_json& weight) {
  const std::string* text = weight.is_string() ? &weight.get_ref<const std::string&>() : nullptr;
  std::optional<int> n = text ? ParseIntText(*text) : std::nullopt;
  // Digits alone that do not fit an int are a weight far above the cap too.
  bool digitsOnly = text && !text->empty() &&
                    std::all_of(text->begin(), text->end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (n ? *n > kMaxFlagWeight : digitsOnly) {
    Log::Warnf("Remote value of 'flags': the weight {} of '{}' is above {}; using {}", Log::Shortened(*text),
               Log::Shortened(code), kMaxFlagWeight, kMaxFlagWeight);
    return kMaxFlagWeight;
  }
  if (!n || *n < 0) {
    Log::Warnf("Remote value of 'flags': the weight of '{}' is not a whole number from 0 to {}",
               Log::Shortened(code), kMaxFlagWeight);
    return std::nullopt;
  }
  return n;
}

}  // namespace

void BotIdentities::LoadFlags(const std::string& weightsJson) {
  flagPriorities.clear();
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(weightsJson, nullptr, false);
  if (!parsed.is_object()) {
    Log::Warn("Remote value of 'flags' is not a JSON object; bots show flag 0");
    return;
  }
  for (auto& [code, weight] : parsed.items()) {
    std::optional<int> n = FlagWeight(code, weight);
    if (!n) continue;
    auto it = std::find(flags.begin(), flags.end(), code);
    if (it == flags.end()) continue;
    flagPriorities.insert(flagPriorities.end(), static_cast<size_t>(*n),
                          static_cast<int>(it - flags.begin()));
  }
}

std::string BotIdentities::TakeName(Random& random, int number) {
  if (names.empty()) {
    Log::Warn("The bot names ran out; naming the bot by number");
    return "Bot " + std::to_string(number);
  }
  size_t pick = static_cast<size_t>(random.Below(static_cast<int>(names.size())));
  std::string name = std::move(names[pick]);
  names.erase(names.begin() + static_cast<std::ptrdiff_t>(pick));
  return name;
}

int BotIdentities::DrawFlag(Random& random) const {
  if (flagPriorities.empty()) {
    Log::Warn("The flag bag is empty; the bot shows flag 0");
    return 0;
  }
  return flagPriorities[static_cast<size_t>(random.Below(static_cast<int>(flagPriorities.size())))];
}

}  // namespace sf
