// SceneLoader: wraps every scene change in a full-screen transition drawn on
// the user interface. When its scene starts, a covering panel is animated
// away to reveal it (the entry). When the game asks for another scene, panels
// are animated in to cover the screen (the exit), the covered screen is held
// for holdDuration, and only then is the next scene loaded. While any panel is
// up it catches every touch, so nothing under it can be pressed.
//
// It promises:
//  - ChangeScene runs once per scene: later calls in the same scene are ignored;
//  - a name that is not empty wins over a build index; an index of -1 means none,
//    and a change to no scene animates the exit and leaves the screen covered;
//  - ChangeSceneAsync prepares the next scene while the exit plays and
//    activates it only once both the preparation and the exit (with its hold)
//    are done;
//  - every tween and wait runs in game time: at time scale 0 a transition waits.
//
// Each scene that changes scenes carries one; it does not survive the change.
// It provides SceneTransitions to the world while it lives, so the match
// spine's retry, revive and skip-level reloads go through it. A developer can
// try other transitions without a rebuild: SPINFALL_TRANSITION (see
// TransitionSettingsReader.h) is read as each scene starts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/core/SceneManager.h"
#include "game/match/MatchLinks.h"
#include "game/scenes/TransitionResources.h"
#include "game/scenes/TransitionSettings.h"

namespace sf {

class Canvas;
class Scene;
class TweenManager;
struct TransitionSide;

class SceneLoader final : public Behaviour, public SceneTransitions, public TransitionSettings {
 public:
  /// Background loads report this progress once prepared and waiting for activation.
  static constexpr float kPreparedProgress = 0.9f;
  /// A circle this many times the larger side of the canvas covers the whole screen.
  static constexpr float kCoveringCircle = 1.5f;

  /// The loader of the current scene, or nullptr.
  static SceneLoader* Instance() { return instance.Get(); }

  /// The "Canvas" template and the "Circle" sprite, set by the scene.
  TransitionResources resources;
  /// The canvas that carries the panels; when the scene sets none, one is made from resources.canvas.
  Handle<Canvas> canvas;
  /// Size of the canvas in canvas units, read as each animation starts.
  float screenHeight = 0, screenWidth = 0;
  /// Diameter of a circle that covers the whole screen.
  float circleSize = 0;
  std::shared_ptr<AsyncSceneLoad> asyncLoad;
  /// The exit and hold of the current background load are over.
  bool animDone = false;
  /// A ChangeScene has been accepted in this scene.
  bool loadingScene = false;

  // Static operations on the current scene's loader (a warning and nothing more without one).
  static void LoadScene(int sceneIndex);
  static void LoadScene(const std::string& sceneName);
  static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int sceneIndex);
  static std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& sceneName);
  /// The scene that is active now, or nullptr without a loader.
  static Scene* GetActiveScene();
  /// True while a transition covers the screen in `world`'s active scene, or is about to: from
  /// the frame a scene is loaded until its entry has uncovered it (its loader starts the entry
  /// with the scene's first frame), and from an accepted scene change until the scene goes.
  /// A tap waits for this to end, as a player waits for the picture.
  static bool ScreenCovered(World& world);
  /// Game seconds a scene change of this loader's settings takes at most, from ChangeScene to
  /// the next scene uncovered (the exit, its hold and an entry alike), the load itself aside.
  float LongestChangeSeconds() const;

  /// Covers the screen, holds, then loads the scene (by name if given, else by index unless -1).
  void ChangeScene(const std::string& sceneName = "", int sceneIndex = -1);
  /// Prepares the scene in the background while covering the screen; returns the load (null for no scene).
  std::shared_ptr<AsyncSceneLoad> ChangeSceneAsync(const std::string& sceneName = "", int sceneIndex = -1);

  // SceneTransitions
  int ActiveSceneIndex() override;
  void Load(int buildIndex) override { ChangeScene("", buildIndex); }
  void Load(const std::string& name) override { ChangeScene(name, -1); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Done = std::function<void()>;

  /// The canvas the panels go on, made from the template on first need.
  Canvas* TransitionCanvas();
  void PlayEntry();
  /// Covers the screen and runs `done` once covered (at once when nothing can be animated).
  void PlayExit(Done done);
  /// Starts one animation with a fresh first panel; false when there is nothing to play it on.
  bool Play(const TransitionSide& side, bool entry, Done done);
  void LoadAfterHold(const std::string& sceneName, int sceneIndex);
  void FinishAsyncExit(const std::shared_ptr<AsyncSceneLoad>& load);
  void AllowActivationWhenPrepared();

  static inline ProvidedInstance<SceneLoader> instance;
  bool exitStarted_ = false;
  bool warnedNoCircle_ = false;
};

}  // namespace sf
