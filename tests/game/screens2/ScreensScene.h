// ScreensScene: a small game scene of its own for the popups, the win-streak
// displays, the lobby and the kill feed rows: a canvas with an event system,
// the game manager (which asks for consent as the scene starts), the kill
// feed, both win-streak displays, the lobby panel and, on top, the popup
// layer, all from the content builders. The real headless app runs it (its
// in-memory store, scripted input on a 540 x 960 screen, tweens, a seed), so
// taps go through the input and the event system as a finger's would, at the
// places the automation queries report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/prefabs/KillFeedPrefab.h"
#include "content/screens/PopupsPrefab.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/UiPress.h"
#include "game/screens/WinStreak.h"
#include "tests/support/FakeLinks.h"

namespace sf::test {

class ScreensApp {
 public:
  /// The store can be set up before Boot(), as a returning player's saved progress would be.
  explicit ScreensApp(uint64_t seed = 1) : app(std::make_unique<App>(Config(seed))) {
    World& world = app->GetWorld();
    world.Scenes().Register("Screens", [this](Scene& scene) { Build(scene.GetWorld()); });
    ads = &AddFake<FakeAds>(world, true);
    analytics = &AddFake<FakeAnalytics>(world, true);
    // A returning player who answered the consent dialog; the consent tests start unanswered.
    Store().SetInt(K::Prefs::gdpr, 1);
  }
  virtual ~ScreensApp() { UiPress::buttonPressed = false; }
  ScreensApp(const ScreensApp&) = delete;
  ScreensApp& operator=(const ScreensApp&) = delete;

  /// Loads the scene and runs its first frame (every Start has run).
  void Boot() {
    app->Boot(0);
    app->Step();
  }
  /// A new start of the scene, as every new match is.
  void Reload() {
    app->GetWorld().Scenes().LoadScene(0);
    Step(2);  // the load at the end of the first frame, the new scene's Starts in the second
  }

  World& GetWorld() { return app->GetWorld(); }
  SettingsStore& Store() { return app->Store(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step();
  }
  void RunFor(double seconds) { app->RunGameTime(seconds, static_cast<int>(seconds * 600) + 2); }
  double Now() { return GetWorld().GetClock().Time(); }

  /// The UI element of this name, or null.
  const Node* Ui(const std::string& name) { return FindUi(GetWorld(), name); }
  bool Shown(const std::string& name) {
    const Node* node = Ui(name);
    return node && node->ActiveInHierarchy();
  }
  /// What the element shows, without tags (empty when there is none).
  std::string TextOf(const std::string& name) {
    const Node* node = Ui(name);
    return node ? Describe(*node).text : std::string();
  }
  /// Taps the element at the centre the automation console reports, and runs that frame.
  void Tap(const std::string& name) {
    SCOPED_TRACE("tapping " + name);
    const Node* node = Ui(name);
    ASSERT_NE(node, nullptr) << name;
    UiSnapshot s = Describe(*node);
    ASSERT_TRUE(s.reachableAtCenter) << name << " is covered at its centre";
    TapAt(s.screenCenter);
  }
  void TapAt(Vec2 screenPixels) {
    app->Script().Tap(screenPixels);
    Step();
  }
  /// Holds a press at the element's centre (one frame) / ends it (one frame).
  void PressOn(const std::string& name) {
    const Node* node = Ui(name);
    ASSERT_NE(node, nullptr) << name;
    app->Script().Press(Describe(*node).screenCenter);
    Step();
  }
  void Release() {
    app->Script().Release();
    Step();
  }

  static AppConfig Config(uint64_t seed) {
    AppConfig config;
    config.seed = seed;
    return config;
  }

  std::unique_ptr<App> app;
  FakeAds* ads = nullptr;
  FakeAnalytics* analytics = nullptr;
  // What the last build made (for the test's own wiring).
  Popup* popup = nullptr;
  std::optional<WinStreakBanners> streaks;
  Node* lobbyPanel = nullptr;

 private:
  void Build(World& world) {
    world.CreateNode("eventSystem").AddBehaviour<UiEventSystem>();
    world.CreateNode("GameManager").AddBehaviour<GameManager>();
    Node& canvas = world.CreateNode("canvas");
    canvas.AddBehaviour<Canvas>();
    BuildKillFeed(canvas);
    Node& wonScreen = canvas.CreateChild("wonScreen");
    wonScreen.AddBehaviour<RectTransform>().Stretch();
    streaks.reset();
    streaks.emplace(BuildWinStreak(wonScreen));
    lobbyPanel = &BuildLobbyPanel(canvas);
    Node& layer = canvas.CreateChild("popupLayer");
    layer.AddBehaviour<RectTransform>().Stretch();
    popup = &BuildPopups(layer);
  }
};

class ScreensScene : public ::testing::Test, public ScreensApp {};

}  // namespace sf::test
