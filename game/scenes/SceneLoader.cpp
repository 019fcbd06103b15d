/*
 * Runs a scene change as a chain of callbacks: a request plays the exit, the exit's end starts the
 * hold, and the hold's end loads or releases the next scene. ChangeScene begins loading only after
 * the hold, while ChangeSceneAsync begins loading first and blocks activation until the load's
 * progress and animDone both allow it. The entry needs no request, as Start plays it unless an
 * exit has already begun. Both directions go through Play, which measures the canvas afresh and
 * makes a new set of panels each time.
 */
#include "game/scenes/SceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/SlideTransition.h"
#include "game/scenes/TransitionAnimation.h"
#include "game/scenes/TransitionPanels.h"
#include "game/scenes/TransitionSettingsReader.h"
#include "game/scenes/TransitionStage.h"

namespace sf {

namespace {
constexpr const char* kHold = "HoldCoveredScreen";
constexpr const char* kDefaultCanvasName = "TransitionCanvas";
}  // namespace

// --- static operations on the current scene's loader -----------------------------

void SceneLoader::LoadScene(int sceneIndex) {
  if (SceneLoader* loader = Instance()) {
    loader->ChangeScene("", sceneIndex);
  } else {
    Log::Warnf("No scene loader in this scene: scene {} is not loaded", sceneIndex);
  }
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (SceneLoader* loader = Instance()) {
    loader->ChangeScene(sceneName, -1);
  } else {
    Log::Warnf("No scene loader in this scene: scene '{}' is not loaded", sceneName);
  }
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadSceneAsync(int sceneIndex) {
  if (SceneLoader* loader = Instance()) return loader->ChangeSceneAsync("", sceneIndex);
  Log::Warnf("No scene loader in this scene: scene {} is not loaded", sceneIndex);
  return nullptr;
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::LoadSceneAsync(const std::string& sceneName) {
  if (SceneLoader* loader = Instance()) return loader->ChangeSceneAsync(sceneName, -1);
  Log::Warnf("No scene loader in this scene: scene '{}' is not loaded", sceneName);
  return nullptr;
}

Scene* SceneLoader::GetActiveScene() {
  SceneLoader* loader = Instance();
  return loader ? &loader->GetWorld().Scenes().ActiveScene() : nullptr;
}

int SceneLoader::ActiveSceneIndex() { return GetWorld().Scenes().ActiveScene().BuildIndex(); }

// --- lifecycle -------------------------------------------------------------------

bool SceneLoader::ScreenCovered(World& world) {
  // Panels are looked for first, which also catches a background change: that one does not set
  // loadingScene. The loader's state then fills the gaps with no panel up, before its Start has
  // run and once a change is accepted.
  if (TransitionPanels::Cover(world.Scenes().ActiveScene())) return true;
  const SceneLoader* loader = Instance();
  return loader && (!loader->HasStarted() || loader->loadingScene);
}

float SceneLoader::LongestChangeSeconds() const {
  // Either side may be any animation: a circle's move, its main tween and a double slide's
  // later second panel bound every kind of either.
  auto side = [](const TransitionSide& t) {
    // A negative duration counts as zero. With a circle move of 0.5 s and a main tween of 1 s, a
    // side comes to 0.5 + 1 + 0.15 = 1.65 s, whichever animation it plays.
    return std::max(0.0f, t.circleDuration) + std::max(0.0f, t.duration) + SlideTransition::kSecondPanelDelay;
  };
  return side(Exit()) + std::max(0.0f, holdDuration) + side(Entry());
}

void SceneLoader::Awake() {
  GetWorld().Provide<SceneLoader>(*this, this);
  GetWorld().Provide<SceneTransitions>(*this, static_cast<SceneTransitions*>(this));
}

void SceneLoader::Start() {
  // Read here rather than in Awake, so a developer's settings win over the ones
  // the scene gave, whenever the loader was made.
  ApplyDeveloperTransition(*this);
  // A scene change asked for before the first frame already covers the screen.
  if (!exitStarted_) PlayEntry();
}

// Polled each frame because the load may reach the prepared mark after the exit and its hold have
// ended.
void SceneLoader::Update() { AllowActivationWhenPrepared(); }

void SceneLoader::OnDestroy() {
  GetWorld().Withdraw<SceneTransitions>(*this);
  GetWorld().Withdraw<SceneLoader>(*this);
}

// --- scene changes ---------------------------------------------------------------

void SceneLoader::ChangeScene(const std::string& sceneName, int sceneIndex) {
  if (loadingScene) {
    Log::Debug("A scene change is already under way in this scene; this one is ignored");
    return;
  }
  // Set before the exit starts, so a second request during the animation or the hold is turned
  // away. No method here clears it.
  loadingScene = true;
  // The callback holds a weak handle, so an exit that ends after the loader has gone does nothing.
  Handle<SceneLoader> self(this);
  PlayExit([self, sceneName, sceneIndex] {
    if (SceneLoader* loader = self.Get())
      loader->Invoke(kHold, std::max(0.0f, loader->holdDuration),
                     [loader, sceneName, sceneIndex] { loader->LoadAfterHold(sceneName, sceneIndex); });
  });
}

std::shared_ptr<AsyncSceneLoad> SceneLoader::ChangeSceneAsync(const std::string& sceneName, int sceneIndex) {
  SceneManager& scenes = GetWorld().Scenes();
  std::shared_ptr<AsyncSceneLoad> load;
  if (!sceneName.empty()) {
    load = scenes.LoadSceneAsync(sceneName);
  } else if (sceneIndex != -1) {
    load = scenes.LoadSceneAsync(sceneIndex);
  }
  // Blocked as soon as the load exists; otherwise a quick load could switch scenes while the exit
  // is still playing.
  if (load) load->allowSceneActivation = false;
  asyncLoad = load;
  // Cleared for the new load: a true value left by an earlier call would release this one before
  // its own exit had played.
  animDone = false;
  Handle<SceneLoader> self(this);
  // The callback keeps the load it was started for, so FinishAsyncExit can compare it with the
  // current one. With no scene named both are null, and the screen just stays covered.
  PlayExit([self, load] {
    if (SceneLoader* loader = self.Get())
      loader->Invoke(kHold, std::max(0.0f, loader->holdDuration),
                     [loader, load] { loader->FinishAsyncExit(load); });
  });
  return asyncLoad;
}

void SceneLoader::LoadAfterHold(const std::string& sceneName, int sceneIndex) {
  SceneManager& scenes = GetWorld().Scenes();
  if (!sceneName.empty()) {
    scenes.LoadScene(sceneName);
  } else if (sceneIndex != -1) {
    scenes.LoadScene(sceneIndex);
  } else {
    Log::Info("Scene change with no scene named: the screen stays covered");
  }
}

void SceneLoader::FinishAsyncExit(const std::shared_ptr<AsyncSceneLoad>& load) {
  // A later ChangeSceneAsync replaced this load: its own exit decides when that one may go.
  if (asyncLoad != load) return;
  animDone = true;
  // Tried here as well as in Update, so a load that is already prepared is released without
  // waiting for the next frame.
  AllowActivationWhenPrepared();
}

void SceneLoader::AllowActivationWhenPrepared() {
  if (asyncLoad && animDone && asyncLoad->progress >= kPreparedProgress)
    asyncLoad->allowSceneActivation = true;
}

// --- animations ------------------------------------------------------------------

Canvas* SceneLoader::TransitionCanvas() {
  // A canvas set by the scene, or made by an earlier call, is reused, so entry and exit normally
  // share one.
  if (Canvas* existing = canvas.Get()) return existing;
  Prefab prefab = resources.canvas;
  if (prefab.name.empty()) prefab.name = kDefaultCanvasName;
  Node& node = GetWorld().Instantiate(prefab);
  Canvas* made = node.GetBehaviour<Canvas>();
  if (!made) {
    Log::Warn("The transition canvas template makes no canvas: the panels go on a plain one");
    made = &node.AddBehaviour<Canvas>();
    // Only this plain canvas gets its order here; one made by the template keeps the order the
    // template gave it.
    made->sortOrder = kTransitionSortOrder;
  }
  canvas = made;
  return made;
}

void SceneLoader::PlayEntry() {
  // The result is ignored: if nothing can be animated, no panel was put up and the scene simply
  // shows.
  Play(Entry(), true, [] {});
}

void SceneLoader::PlayExit(Done done) {
  // Set even if Play then fails, so Start does not play an entry over a change already asked for.
  exitStarted_ = true;
  // Play receives a copy of `done`, which leaves this one callable when Play returns false.
  // Without that call the scene change would never go on to its hold and load.
  if (!Play(Exit(), false, done)) done();
}

bool SceneLoader::Play(const TransitionSide& side, bool entry, Done done) {
  auto* tweens = GetWorld().Find<TweenManager>();
  Canvas* target = TransitionCanvas();
  if (!tweens || !target) {
    Log::Warn("No tween manager or canvas for scene transitions: the scene changes without one");
    return false;
  }
  Vec2 size = target->Size();
  screenWidth = size.x;
  screenHeight = size.y;
  // The diagonal is at most about 1.42 times the larger side, so 1.5 times covers the corners. On
  // a 1920 by 1080 canvas the circle is 2880 across and the diagonal about 2203.
  circleSize = kCoveringCircle * std::max(screenWidth, screenHeight);
  if (side.animation == AnimationType::Circle && !resources.circle && !warnedNoCircle_) {
    warnedNoCircle_ = true;
    Log::Warn("The scene loader has no \"Circle\" sprite: circle transitions draw a square");
  }

  // Shared so that the entry's callback can keep the set alive until it destroys the panels. On
  // exit the set itself is freed when Play returns, but it holds its panels weakly, so they stay
  // on the canvas.
  auto panels = std::make_shared<TransitionPanels>(target->GetNode(), size);
  UiImage& back = panels->Add(TransitionPanels::kBackPanel, side.backColor);
  TransitionStage stage{*tweens, *panels, size, circleSize, resources.circle};
  const TransitionAnimation& animation = TransitionAnimation::Of(side.animation);
  if (entry) {
    animation.Reveal(stage, side, back, [panels, done] {
      panels->DestroyAll();
      done();
    });
  } else {
    // The exit's panels stay up: the scene change takes them away.
    animation.Cover(stage, side, back, std::move(done));
  }
  return true;
}

}  // namespace sf
