// GameHarness: boots the real game scene headless for tests, with an
// in-memory settings store, the scripted input, the platform stand-ins and a
// fixed seed. Progress can be set up before Boot() through Store(), as a
// player's saved progress would be. A scene starts under its entry
// transition; RunUntilUncovered() lets it finish before a test taps.
#pragma once

#include <memory>

#include "content/Scenes.h"
#include "engine/app/App.h"
#include "engine/core/World.h"
#include "game/match/K.h"
#include "game/scenes/SceneLoader.h"

namespace sf::test {

/// Game seconds after play starts by which the player's spinner, waiting a little above the
/// platform until then, has dropped onto it and rests there.
inline constexpr double kPlayerSettles = 0.4;

class GameHarness {
 public:
  /// `frames`: the frame times of Step() and RunFor() (60 steady frames a second unless given).
  explicit GameHarness(uint64_t seed = 1, FrameTiming frames = {}) {
    AppConfig config;
    config.seed = seed;
    config.frames = frames;
    app_ = std::make_unique<App>(config);
    RegisterScenes(app_->GetWorld());
    // A player who has answered the consent question, so its dialog does not cover the
    // screens; the tests of the question set it back to unanswered (-1).
    app_->Store().SetInt(K::Prefs::gdpr, 1);
  }

  App& GetApp() { return *app_; }
  World& GetWorld() { return app_->GetWorld(); }
  SettingsStore& Store() { return app_->Store(); }
  ScriptedInput& Script() { return app_->Script(); }

  /// Loads the game scene: every object exists and is awake, nothing has started.
  void Load() { app_->Boot(Scenes::Game); }
  /// Loads the game scene and runs the first frame (every Start has run after it).
  void Boot() {
    Load();
    app_->Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->Step();
  }
  /// Runs frames until `seconds` of game time passed (at most 10x the frames that would take).
  void RunFor(double seconds) {
    app_->RunGameTime(seconds, static_cast<int>(seconds * app_->Config().frames.rate * 10) + 2);
  }
  /// True while a scene transition covers the screen (or is about to), taking every tap under it.
  bool Covered() { return SceneLoader::ScreenCovered(GetWorld()); }
  /// Runs frames until no transition covers the screen (at most 5 s of frames); true once uncovered.
  bool RunUntilUncovered() {
    for (int frame = 0; frame < 300 && Covered(); ++frame) app_->Step();
    return !Covered();
  }
  /// Runs frames for `seconds` of real time, whatever the time scale.
  void RunRealtime(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    Step(frames);
  }

 private:
  std::unique_ptr<App> app_;
};

}  // namespace sf::test
