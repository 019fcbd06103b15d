// The ranges the saved progress must stay in whatever was played: asked of a
// fresh console session on the data folder after a run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ConsoleSession.h"

namespace sf::test {

/// Checks every saved number the matches change against its range; `context` names the run.
inline void ExpectSavedProgressInRange(ConsoleSession& game, const std::string& context) {
  auto ask = [&](const std::string& key) { return game.Ask("pref " + key)["value"]; };
  auto expectIn = [&](const char* key, int lo, int hi) {
    ConsoleSession::Json v = ask(key);
    if (v.is_null()) return;  // never written: the default holds
    ASSERT_TRUE(v.is_number_integer()) << context << ": " << key << " = " << v.dump();
    EXPECT_GE(v.get<int>(), lo) << context << ": " << key;
    EXPECT_LT(v.get<int>(), hi) << context << ": " << key;
  };
  constexpr int kAny = 2147483647;
  expectIn("MissionId", 1, kAny);
  expectIn("Platform", 0, 13);
  expectIn("PlatformColor", 0, 6);
  expectIn("Coins", 0, kAny);
  expectIn("Stars", 0, kAny);
  for (const char* key : {"WinStreak", "LoseStreak", "HighestWinStreak", "Kills"}) expectIn(key, 0, kAny);
  ConsoleSession::Json saved = ask("Wins");
  if (saved.is_null()) return;
  ASSERT_TRUE(saved.is_string()) << context << ": " << saved.dump();
  ConsoleSession::Json history = ConsoleSession::Json::parse(saved.get<std::string>(), nullptr, false);
  ASSERT_TRUE(history.is_array()) << context;
  EXPECT_LE(history.size(), 50u) << context;
}

}  // namespace sf::test
