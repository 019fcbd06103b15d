// OffersFixture: the real game scene, headless, with the coin offers and the
// prize wheel wired in as the scene builder wires them: the popups on the
// popup layer with the coin-offer screen as their template, the coin offers'
// bookkeeping, the wheel's button and panel. Videos come from a scripted ad
// network the test plays to the end or closes early; analytics go to a
// recording stand-in; the wall clock is the test's. Taps go through the
// scripted input at the centres the UI queries report, as a finger's would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "content/screens/CoinOffersLayout.h"
#include "content/screens/PopupsPrefab.h"
#include "content/screens/PrizeWheelLayout.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/K.h"
#include "game/screens/CoinOffers.h"
#include "game/screens/Popup.h"
#include "game/screens/SpinForWin.h"
#include "game/screens/SpinForWinManager.h"
#include "game/screens/UIManager.h"
#include "game/services/Ads.h"
#include "game/services/Ads_SDK.h"
#include "tests/game/economy/ScriptedAdNetwork.h"
#include "tests/support/FakeLinks.h"
#include "tests/support/GameHarness.h"

namespace sf::test {

class OffersFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 1'700'000'000;  // the test's "now", in UTC seconds

  ScriptedAdNetwork network;  // outlives the game, as the desktop stand-ins do
  GameHarness game;
  FakeAnalytics* analytics = nullptr;
  int64_t now = kStart;

  OffersFixture() {
    K::SetTimeSource([this] { return now; });
    Store().SetInt(K::Prefs::gdpr, 1);  // a player who answered the consent dialog
  }
  ~OffersFixture() override { K::SetTimeSource(nullptr); }

  void Boot() {
    World& world = game.GetWorld();
    network.loaded = true;
    world.SetService<AdNetwork>(&network);
    game.Load();  // the scene brings the videos, the coin packs, the offers screen and the wheel
    analytics = &AddFake<FakeAnalytics>(world, true);
    game.Step();
    ASSERT_TRUE(game.RunUntilUncovered()) << "the scene's entry transition still covers the screens";
  }
  /// A new start of the game scene, as every match is, run until its entry transition is over.
  void Reload() {
    game.GetWorld().Scenes().LoadScene(Scenes::Game);
    game.Step(2);
    ASSERT_TRUE(game.RunUntilUncovered()) << "the scene's entry transition still covers the screens";
  }

  SettingsStore& Store() { return game.Store(); }
  UIManager& Ui() {
    if (!UIManager::Instance()) throw std::runtime_error("there are no screens");
    return *UIManager::Instance();
  }
  int Coins() { return PlayersSpawner::Instance() ? PlayersSpawner::Instance()->coins() : -1; }
  int SavedCoins() { return Store().GetInt(K::Prefs::Coins, K::Prefs::Coins.fallback); }
  int Count(const std::string& name) {
    int n = 0;
    for (auto& e : analytics->events) n += e.name == name ? 1 : 0;
    return n;
  }

  const Node* Element(const std::string& name) { return FindUi(game.GetWorld(), name); }
  bool Shown(const std::string& name) {
    const Node* node = Element(name);
    return node && node->ActiveInHierarchy();
  }
  std::string Text(const std::string& name) {
    const Node* node = Element(name);
    const UiText* text = node ? node->GetBehaviour<UiText>() : nullptr;
    return text ? text->text : "";
  }
  bool Usable(const std::string& name) {
    const Node* node = Element(name);
    const Button* button = node ? node->GetBehaviour<Button>() : nullptr;
    return button && button->IsInteractable();
  }
  /// A finger taps the element's centre.
  void Tap(const std::string& name) {
    SCOPED_TRACE("tapping " + name);
    const Node* node = Element(name);
    ASSERT_NE(node, nullptr) << "there is no UI element named " << name;
    UiSnapshot s = Describe(*node);
    ASSERT_TRUE(s.reachableAtCenter) << name << " cannot be tapped";
    game.Script().Press(s.screenCenter);
    game.Script().MoveTo(s.screenCenter);
    game.Script().Release();
    game.Step(4);
  }
  /// The video on screen plays to its end (or is closed early), and the game hears of it.
  void WatchVideo(bool toTheEnd = true) {
    if (toTheEnd) {
      network.WatchThrough();
    } else {
      network.Emit(AdEventType::Opened);
      network.Emit(AdEventType::Closed);
    }
    game.Step(2);
  }
};

}  // namespace sf::test
