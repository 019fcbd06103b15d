// Fuzzes the readers of remote values: the remote-values file, the number
// getter's check, the lists, the win-rate tables, the spinners' base values.
// Whatever the text, a reader answers a value inside its key's range or
// nothing (the caller then uses the default), and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/services/LocalRemoteConfig.h"
#include "game/services/RemoteDefaults.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteRanges.h"
#include "game/services/TuningReaders.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckRanged(std::string_view key, double value) { Require(sf::InRemoteRange(key, value)); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sf::Log::SetLevel(sf::LogLevel::Off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The whole file, as the fetch reads it.
  sf::LocalRemoteConfig::FileResult file = sf::LocalRemoteConfig::ParseValuesText(text, "fuzz.json");
  for (auto& [key, value] : file.values) {
    if (sf::RemoteDefault(key) && sf::RemoteDefault(key)->GetKind() == sf::RemoteValue::Kind::Number) {
      const int n = sf::UsableRemoteNumber(key, value, 7);
      Require(n == 7 || sf::InRemoteRange(key, n));
    }
    (void)value.LongValue();
    (void)value.BooleanValue();
  }

  // The text as the value of each text key.
  for (const char* key : {"numPlayers", "platformSize", "coin_packs", "spinner_prices"})
    if (auto list = sf::ParseRangedIntList(text, key))
      for (int v : *list) CheckRanged(key, v);
  for (const char* key : {"winDiffMaxSpeed", "winDiffStrong"})
    if (auto rows = sf::ParseWinDiff(text, key))
      for (const sf::WinDiffStep& row : *rows) {
        CheckRanged(std::string(key) + ".perc", row.perc);
        CheckRanged(std::string(key) + ".val", row.val);
      }
  if (auto data = sf::ParseSpinnerData(text)) {
    CheckRanged("spinnerData.power", data->power);
    CheckRanged("spinnerData.impactDur", data->impactDur);
  }
  (void)sf::ParseIntText(text);
  (void)sf::ParseFloatText(text);
  (void)sf::UsableRemoteNumber("camFov", sf::RemoteValue(text), 70);
  return 0;
}
