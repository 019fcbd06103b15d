// MatchFixture: a test fixture that boots the real game scene headless with
// every part the match spine calls into replaced by a recording fake. The
// fakes live outside the scene and stand in ahead of the scene's own parts, so
// they are put in place once and keep recording across scene reloads (retry,
// refused revive, skip level) and see every new game manager. Saved
// progress can be set up through Store() before Boot(), as a returning
// player's would be.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "tests/support/FakeLinks.h"
#include "tests/support/GameHarness.h"

namespace sf::test {

class MatchFixture : public ::testing::Test {
 protected:
  GameHarness game;
  FakeScreens* screens = nullptr;
  FakeConsent* consent = nullptr;
  FakeAnalytics* analytics = nullptr;
  FakeAds* ads = nullptr;
  FakeSpawner* spawner = nullptr;
  FakePlayer* player = nullptr;

  /// Loads the game scene, puts the fakes in place and runs the first frame (every Start has run).
  void Boot() {
    game.Load();
    World& world = game.GetWorld();
    screens = &AddFake<FakeScreens>(world, true);
    consent = &AddFake<FakeConsent>(world, true);
    analytics = &AddFake<FakeAnalytics>(world, true);
    ads = &AddFake<FakeAds>(world, true);
    spawner = &AddFake<FakeSpawner>(world, true);
    player = &AddFake<FakePlayer>(world, true);
    game.Step();
  }

  /// The live game manager; fails the test (by throwing) when there is none.
  GameManager& Gm() {
    GameManager* gm = GameManager::Instance();
    if (!gm) throw std::runtime_error("there is no game manager");
    return *gm;
  }
  SettingsStore& Store() { return game.Store(); }
  Clock& GetClock() { return game.GetWorld().GetClock(); }
  float TimeScale() { return GetClock().TimeScale(); }
  const std::vector<std::string>& Played() {
    return static_cast<NullAudioDevice&>(game.GetApp().Audio()).Played();
  }

  /// Reloads the game scene as a new match does and runs the frame in which the new one starts.
  void Reload() {
    game.GetWorld().Scenes().LoadScene(Scenes::Game);
    game.Step();  // the new scene is built at the end of this frame, awake but not started
    game.Step();
  }
  /// Starts a match as the idle screen does and plays until the state is Start.
  void PlayToStart() {
    Gm().Play();
    game.RunFor(2.4);
    ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  }

  /// The results history as saved under "Wins" (empty when the saved text is not a list of texts).
  std::vector<std::string> SavedWins() {
    auto parsed =
        nlohmann::json::parse(Store().GetString(K::Prefs::Wins, K::Prefs::Wins.fallback), nullptr, false);
    std::vector<std::string> out;
    if (!parsed.is_array()) return out;
    for (auto& item : parsed)
      if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
  }
  void SaveWins(const std::vector<std::string>& wins) {
    Store().SetString(K::Prefs::Wins, nlohmann::json(wins).dump());
  }
  int SavedInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }

  /// The names of the events sent to analytics so far.
  std::vector<std::string> Events() { return analytics->Names(); }
  /// True when an event of this name was sent with exactly these parameters.
  bool Sent(const std::string& name, const EventParams& params = {}) {
    for (auto& e : analytics->events)
      if (e.name == name && e.params == params) return true;
    return false;
  }
};

}  // namespace sf::test
