// ScreensFixture: the real game scene, headless, with its real screens, and
// stand-ins for what the screens call into that lives elsewhere (rewarded
// videos, whether one is ready, the match reward, the skin shop, analytics).
// The stand-ins live outside the scene, so they survive reloads. The test
// plays as a player would: it taps elements at their centre on screen
// (found by name, as the automation console finds them) and lets time run.
// Like a player, it waits for the scene transitions: a tap lands once the
// entry has uncovered the screens, and a tap that changes scenes waits for
// the next one.
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiRaycaster.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/scenes/SceneLoader.h"
#include "game/screens/ScreenLinks.h"
#include "game/screens/UIManager.h"
#include "tests/support/FakeLinks.h"
#include "tests/support/GameHarness.h"

namespace sf::test {

class FakeVideoReadiness final : public Provided<VideoReadiness> {
 public:
  bool ready = true;
  EventList<bool> listeners;
  bool IsVideoReady() override { return ready; }
  void AddReadyListener(ListenerKey key, std::function<void(bool)> listener) override {
    listeners.Add(key, std::move(listener));
  }
  void RemoveReadyListener(const ListenerKey& key) override { listeners.Remove(key); }
  /// A new video has become ready.
  void BecomeReady() {
    ready = true;
    listeners.Invoke(true);
  }
};

class FakeRewards final : public Provided<MatchRewards> {
 public:
  MatchReward next{30, 2};
  std::vector<bool> matches;  ///< `died` of every match reward asked for
  std::vector<int> credits;
  MatchReward CreditMatchReward(bool died, int) override {
    matches.push_back(died);
    return next;
  }
  void CreditCoins(int coins) override { credits.push_back(coins); }
};

class FakeShop final : public Provided<SkinShop> {
 public:
  std::vector<std::string> calls;
  void NextSpinner() override { calls.push_back("Next"); }
  void PreviousSpinner() override { calls.push_back("Previous"); }
  void BuySpinner() override { calls.push_back("Buy"); }
  void TrySpinner() override { calls.push_back("Try"); }
};

class ScreensFixture : public ::testing::Test {
 protected:
  GameHarness game;
  FakeAds* ads = nullptr;
  FakeVideoReadiness* videos = nullptr;
  FakeRewards* rewards = nullptr;
  FakeShop* shop = nullptr;
  FakeAnalytics* analytics = nullptr;

  /// Starts the game scene at `mission` on a screen of `width` x `height` pixels.
  void Boot(int mission = 1, Vec2 screen = {540, 960}) {
    Store().SetInt(K::Prefs::MissionId, mission);
    game.GetApp().GetInput().SetScreenSize(screen.x, screen.y);
    game.Load();
    World& world = game.GetWorld();
    ads = &AddFake<FakeAds>(world, true);
    videos = &AddFake<FakeVideoReadiness>(world, true);
    rewards = &AddFake<FakeRewards>(world, true);
    shop = &AddFake<FakeShop>(world, true);
    analytics = &AddFake<FakeAnalytics>(world, true);
    game.Step();
    ASSERT_TRUE(game.RunUntilUncovered()) << "the scene's entry transition still covers the screens";
  }

  SettingsStore& Store() { return game.Store(); }
  UIManager& Ui() {
    UIManager* ui = UIManager::Instance();
    if (!ui) throw std::runtime_error("there are no screens");
    return *ui;
  }
  /// The element as the automation console sees it; fails the test when there is none.
  UiSnapshot Look(const std::string& name) {
    const Node* node = FindUi(game.GetWorld(), name);
    if (!node) {
      ADD_FAILURE() << "there is no UI element named " << name;
      return {};
    }
    return Describe(*node);
  }
  bool Exists(const std::string& name) { return FindUi(game.GetWorld(), name) != nullptr; }
  bool Shown(const std::string& name) { return Exists(name) && Look(name).visibleInHierarchy; }
  Vec2 At(const std::string& name) { return Look(name).anchoredPosition; }
  std::string Text(const std::string& name) {
    const Node* node = FindUi(game.GetWorld(), name);
    const UiText* text = node ? node->GetBehaviour<UiText>() : nullptr;
    return text ? text->text : "";
  }

  /// The element a tap at `pixels` reaches, for the failure message.
  std::string CoverAt(Vec2 pixels) {
    UiHit hit = UiRaycaster::Raycast(game.GetWorld(), pixels);
    return hit.graphic ? hit.graphic->GetNode().Name() : "nothing";
  }

  /// A finger down on the element's centre for a few frames, then up (as the console's click).
  /// As a player does, it waits for a scene's entry transition to uncover the element first,
  /// and when the tap starts a scene change it waits for the next scene (both bounded).
  void Tap(const std::string& name, int holdFrames = 2) {
    ASSERT_TRUE(game.RunUntilUncovered()) << "a transition still covers the screens";
    UiSnapshot s = Look(name);
    ASSERT_TRUE(s.onScreen) << name << " is not on screen";
    ASSERT_TRUE(s.reachableAtCenter) << name << " is covered at its centre by " << CoverAt(s.screenCenter);
    game.Script().Press(s.screenCenter);
    for (int i = 1; i < holdFrames; ++i) game.Script().MoveTo(s.screenCenter);
    game.Script().Release();
    game.Step(holdFrames + 2);
    auto changing = [] { return SceneLoader::Instance() && SceneLoader::Instance()->loadingScene; };
    for (int frame = 0; frame < 120 && changing(); ++frame) game.Step();
    ASSERT_FALSE(changing()) << "the scene change started by the tap did not happen";
  }
  /// Taps play and runs until the match is on.
  void PlayToStart() {
    Tap("playButton");
    for (int frame = 0; frame < 300 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
    ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  }
  /// The player's spinner drops off the platform with no bot near: the match is lost.
  /// (A spinner that was never steered, or has not settled on the platform, cannot fall: the
  /// player drags a little first and the spinner lands.)
  void FallOff() {
    Vec2 screen = game.GetApp().GetInput().ScreenSize();
    game.Script().Drag({screen.x * 0.5f, screen.y * 0.45f}, {screen.x * 0.52f, screen.y * 0.47f}, 3);
    game.Step(6);
    game.RunFor(0.5);
    Node* player = PlayersSpawner::Instance() ? PlayersSpawner::Instance()->playerSpawned.Get() : nullptr;
    ASSERT_NE(player, nullptr);
    player->SetPosition({0, -20, 0});
    for (int frame = 0; frame < 10 && GameManager::GetGameState() != GameState::Over; ++frame) game.Step();
    ASSERT_EQ(GameManager::GetGameState(), GameState::Over);
  }
  /// Every bot drops into the water: the match is won.
  void DropEveryBot() {
    for (EnemyScript* bot : game.GetWorld().FindBehaviours<EnemyScript>())
      bot->GetNode().SetPosition({0, -20, 0});
    for (int frame = 0; frame < 10 && GameManager::GetGameState() != GameState::Won; ++frame) game.Step();
    ASSERT_EQ(GameManager::GetGameState(), GameState::Won);
  }
  std::vector<std::string> Events() { return analytics->Names(); }
};

}  // namespace sf::test
