// EconomyFixture: the real game scene, headless, with the rewarded videos,
// the wallet, the skin shop and the match payout as the game runs them: Ads
// and Ads_SDK on a persistent node (as the scene places them), the shipped
// simulated ad network with its overlay, or a scripted network the test
// drives event by event. Analytics go to a recording stand-in and the popup
// hooks of the shop are caught, so a test can read the offer and answer it.
// Saved progress can be set up through Store() before Boot().
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiRaycaster.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/screens/VideoOverlay.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/screens/MatchPayout.h"
#include "game/screens/UIManager.h"
#include "game/services/Ads.h"
#include "game/services/Ads_SDK.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/economy/ScriptedAdNetwork.h"
#include "tests/support/FakeLinks.h"
#include "tests/support/GameHarness.h"

namespace sf::test {

class EconomyFixture : public ::testing::Test {
 protected:
  // The networks outlive the game, as the desktop build's stand-ins do.
  SimulatedAdNetwork simulated{SimulatedAdMode::Ready};
  ScriptedAdNetwork scripted;
  GameHarness game;
  FakeAnalytics* analytics = nullptr;

  /// The popup texts the shop asked for, and the confirm action of the last one.
  std::vector<std::string> popups;
  std::function<void()> confirmPopup;
  int coinOffersOpened = 0;

  /// Boots with the shipped simulated network (or, with `useScripted`, the scripted one).
  void Boot(bool useScripted = false) {
    World& world = game.GetWorld();
    if (useScripted) {
      world.SetService<AdNetwork>(&scripted);
    } else {
      world.SetService<AdNetwork>(&simulated);
      world.SetService<SimulatedAdNetwork>(&simulated);
      VideoOverlay::Attach(world, simulated);
    }
    game.Load();
    Node& ads = world.CreateNode("Ads");
    ads.AddBehaviour<Ads>();
    ads.AddBehaviour<Ads_SDK>();
    analytics = &AddFake<FakeAnalytics>(world, true);
    SceneParts();
    game.Step();
    ASSERT_TRUE(game.RunUntilUncovered()) << "the scene's entry transition still covers the screens";
  }
  /// What the scene wiring adds next to the screens and the spawner.
  void SceneParts() {
    World& world = game.GetWorld();
    if (!world.FindBehaviour<MatchPayout>()) world.CreateNode("MatchPayout").AddBehaviour<MatchPayout>();
    if (PlayersSpawner* spawner = PlayersSpawner::Instance()) {
      spawner->collection.showPopup = [this](const std::string& text, const std::string& confirm,
                                             const std::string& cancel, std::function<void()> onConfirm) {
        popups.push_back(text + "|" + confirm + "|" + cancel);
        confirmPopup = std::move(onConfirm);
      };
      spawner->collection.openCoinOffers = [this] { ++coinOffersOpened; };
    }
  }
  /// Loads the game scene again, as a new match does, and runs it until its entry transition is over.
  void Reload() {
    game.GetWorld().Scenes().LoadScene(Scenes::Game);
    game.Step();
    SceneParts();
    game.Step();
    ASSERT_TRUE(game.RunUntilUncovered()) << "the scene's entry transition still covers the screens";
  }

  SettingsStore& Store() { return game.Store(); }
  PlayersSpawner& Spawner() {
    if (!PlayersSpawner::Instance()) throw std::runtime_error("there is no spawner");
    return *PlayersSpawner::Instance();
  }
  SpinnerCollection& Shop() { return Spawner().collection; }
  UIManager& Ui() {
    if (!UIManager::Instance()) throw std::runtime_error("there are no screens");
    return *UIManager::Instance();
  }
  int SavedCoins() { return Store().GetInt(K::Prefs::Coins, K::Prefs::Coins.fallback); }
  std::string SavedOwned() {
    return Store().GetString(K::Prefs::PurchsedSpinners, K::Prefs::PurchsedSpinners.fallback);
  }
  int SavedSkin() { return Store().GetInt(K::Prefs::SpinnerGFX, K::Prefs::SpinnerGFX.fallback); }

  /// The simulated network's video-loading time passes (real time), and the polling sees it.
  void LetVideoLoad() { game.RunRealtime(SimulatedAdNetwork::kLoadSeconds + 1.1); }

  std::vector<std::string> Events() { return analytics->Names(); }
  int Count(const std::string& name) {
    int n = 0;
    for (auto& e : analytics->events) n += e.name == name ? 1 : 0;
    return n;
  }
  bool Sent(const std::string& name, const EventParams& params = {}) {
    for (auto& e : analytics->events)
      if (e.name == name && e.params == params) return true;
    return false;
  }

  const Node* Element(const std::string& name) { return FindUi(game.GetWorld(), name); }
  bool Shown(const std::string& name) {
    const Node* node = Element(name);
    return node && Describe(*node).visibleInHierarchy;
  }
  std::string Text(const std::string& name) {
    const Node* node = Element(name);
    const UiText* text = node ? node->GetBehaviour<UiText>() : nullptr;
    return text ? text->text : "";
  }
  /// A finger taps the element's centre, as a player would.
  void Tap(const std::string& name) {
    const Node* node = Element(name);
    ASSERT_NE(node, nullptr) << "there is no UI element named " << name;
    UiSnapshot s = Describe(*node);
    UiHit cover = UiRaycaster::Raycast(game.GetWorld(), s.screenCenter);
    ASSERT_TRUE(s.reachableAtCenter) << name << " cannot be tapped: "
                                     << (cover.graphic ? cover.graphic->GetNode().Name() : "nothing")
                                     << " is on top";
    game.Script().Press(s.screenCenter);
    game.Script().MoveTo(s.screenCenter);
    game.Script().Release();
    game.Step(4);
  }
};

}  // namespace sf::test
