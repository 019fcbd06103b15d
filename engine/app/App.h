// App: the engine's application loop and the owner of every engine service.
// It builds the world, the input state and its source, the settings store,
// the audio device and the platform stand-ins, registers them with the world,
// and steps frames in this order (docs/update-order.md):
//   poll input events (window, then script) -> Input::BeginFrame ->
//   World::Frame (Start, Update, routines, fixed steps, LateUpdate, tweens,
//   destroys and loads) -> platform completions (Pump) -> render -> present.
// Headless apps advance the frames of their frame timing (60 steady frames a
// second unless set; any rate, with a seeded jitter), so a seeded run repeats
// exactly; focus changes and quit requests come from the window or a script.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/app/AppBackends.h"
#include "engine/app/FramePacing.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"

namespace sf {

struct AppConfig {
  bool headless = true;
  /// Where the settings store lives; empty keeps progress in memory only (tests).
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  /// The frame times of headless steps (Step without a time): 60 steady frames a second unless set.
  FrameTiming frames;
  float screenWidth = 540, screenHeight = 960;
};

class App {
 public:
  /// Backends left empty get their null (headless) stand-ins.
  explicit App(AppConfig config, AppBackends backends = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  World& GetWorld() { return *world_; }
  Input& GetInput() { return input_; }
  ScriptedInput& Script() { return script_; }
  SettingsStore& Store() { return *store_; }
  PlatformServices& Platform() { return platform_; }
  AudioDevice& Audio() { return *audio_; }
  /// The renderer (a NullRenderer when headless).
  Renderer& GetRenderer() { return *backends_.renderer; }
  /// True when frames are drawn on a display (a window).
  bool HasDisplay() const { return backends_.display != nullptr; }
  /// While off, Step runs frames without drawing them: an automation command that runs many
  /// frames inside one call of the web page, where the browser shows only the last, draws that one.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  /// Draws the current frame without stepping the game and presents it; with `capture`,
  /// reads the frame back into it first. False when nothing could be drawn or read.
  bool Render(Image* capture = nullptr);
  TweenManager& Tweens() { return tweens_; }
  PhysicsWorld& Physics() { return physics_; }
  /// The navmeshes of this launch (the process), shared by every app it runs, as the
  /// game builds each arena shape's navmesh once per launch.
  static NavMeshCache& LaunchNavMeshes();
  const AppConfig& Config() const { return config_; }

  /// Loads the scene with this build index at once (the scenes must be registered).
  void Boot(int firstScene);
  /// Steps one frame of `realSeconds` (the next frame of the headless frame timing when negative).
  void Step(double realSeconds = -1);
  /// Steps frames until `seconds` of game time have passed or `maxFrames` ran; returns the frames.
  int RunGameTime(double seconds, int maxFrames);
  /// The window gained or lost focus: releases held input on loss, then tells the game.
  void SetFocus(bool focus);
  bool HasFocus() const { return focus_; }
  bool QuitRequested() const { return world_->QuitRequested(); }
  /// Tells the game it is quitting (once).
  void Shutdown();

 private:
  AppConfig config_;
  std::unique_ptr<SettingsStore> store_;
  AppBackends backends_;
  AudioDevice* audio_ = nullptr;
  PlatformServices platform_;
  Input input_;
  ScriptedInput script_;
  TweenManager tweens_;
  PhysicsWorld physics_;  // outlives the world: colliders leave it as their scene goes
  /// Advances the tweens in the world's late-frame step.
  struct TweenDriver final : WorldSystem {
    explicit TweenDriver(TweenManager& t) : tweens(t) {}
    void LateFrame(float scaledDt, float unscaledDt) override { tweens.Update(scaledDt, unscaledDt); }
    TweenManager& tweens;
  } tweenDriver_{tweens_};
  std::unique_ptr<World> world_;
  std::vector<InputEvent> events_;
  bool focus_ = true;
  bool shutDown_ = false;
  bool drawing_ = true;
  FramePacer pacer_;
};

}  // namespace sf
