// SceneLoaderFixture: a headless app with two small scenes, "First" (build
// index 0) and "Second" (1), each holding a SceneLoader with the settings the
// test chose, the game's transition resources, and a count of how often each
// scene was built and when. A recorder system reads the transition panels
// after every tween update, so a test sees the pose a panel had in its very
// last frame, even when the panel is destroyed at the end of that frame.
// The developer's SPINFALL_TRANSITION is cleared so it cannot change a test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/TransitionCanvas.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/TransitionPanels.h"
#include "game/scenes/TransitionSettingsReader.h"

namespace sf {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace sf

namespace sf::test {

/// What a panel shows: where it is pinned, how big it is, how opaque, and whether it is the circle.
struct PanelPose {
  Vec2 pivot;
  Vec2 position;
  Vec2 size;
  float alpha = 1;
  bool circle = false;
};

inline std::ostream& operator<<(std::ostream& os, const PanelPose& p) {
  return os << "{pivot (" << p.pivot.x << ", " << p.pivot.y << "), position (" << p.position.x << ", "
            << p.position.y << "), size (" << p.size.x << ", " << p.size.y << "), alpha " << p.alpha
            << (p.circle ? ", circle}" : "}");
}

inline ::testing::AssertionResult SamePose(const PanelPose& actual, const PanelPose& expected) {
  auto near = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
  auto nearVec = [&](Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); };
  if (nearVec(actual.pivot, expected.pivot) && nearVec(actual.position, expected.position) &&
      nearVec(actual.size, expected.size) && near(actual.alpha, expected.alpha) &&
      actual.circle == expected.circle)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

/// The behaviour of type T on the node, even on a node that goes at the end of this frame.
template <class T>
const T* AnyBehaviour(const Node& node) {
  for (const auto& b : node.Behaviours())
    if (const auto* t = dynamic_cast<const T*>(b.get())) return t;
  return nullptr;
}

inline PanelPose PoseOf(const Node& panel) {
  const auto* rect = AnyBehaviour<RectTransform>(panel);
  const auto* image = AnyBehaviour<UiImage>(panel);
  PanelPose pose;
  if (rect) pose = {rect->pivot, rect->anchoredPosition, rect->sizeDelta};
  if (image) {
    pose.alpha = image->color.a;
    pose.circle = image->sprite != nullptr;
  }
  return pose;
}

/// A panel of the active scene that is not on its way out (or, with `evenIfGoing`, one that
/// goes at the end of this frame), or null.
inline Node* LivePanel(World& world, const char* name, bool evenIfGoing = false) {
  for (Node* n : world.Scenes().ActiveScene().AllNodes())
    if (n->Name() == name && (evenIfGoing || !n->IsDestroying())) return n;
  return nullptr;
}

/// Reads both panels after each frame's tweens, before the frame's destroys: the last pose each
/// had and every pose on the way.
class PanelRecorder final : public WorldSystem {
 public:
  explicit PanelRecorder(World& world) : world_(world) {}
  void LateFrame(float, float) override {
    for (const char* name : {TransitionPanels::kBackPanel, TransitionPanels::kFrontPanel})
      if (Node* panel = LivePanel(world_, name, true)) history[name].push_back(PoseOf(*panel));
  }
  /// The last pose the panel was seen in (a default pose when never seen).
  PanelPose Last(const std::string& name) const {
    auto it = history.find(name);
    return it == history.end() || it->second.empty() ? PanelPose{} : it->second.back();
  }
  bool Seen(const std::string& name) const { return history.count(name) > 0; }
  void Clear() { history.clear(); }

  std::map<std::string, std::vector<PanelPose>> history;

 private:
  World& world_;
};

class SceneLoaderFixture : public ::testing::Test {
 protected:
  static constexpr int kFirst = 0;
  static constexpr int kSecond = 1;

  SceneLoaderFixture() : app_(AppConfig{}), recorder(app_.GetWorld()) {
    unsetenv(kTransitionVariable);
    World& world = app_.GetWorld();
    world.AddSystem(&recorder);
    for (const char* name : {"First", "Second"}) {
      world.Scenes().Register(name, [this, name](Scene& scene) {
        World& w = scene.GetWorld();
        builds[name].push_back(w.GetClock().Time());
        SceneLoader& loader = w.CreateNode("SceneLoader").AddBehaviour<SceneLoader>();
        static_cast<TransitionSettings&>(loader) = settings;
        loader.resources = GameTransitionResources();
        if (populate) populate(scene);
      });
    }
  }
  ~SceneLoaderFixture() override { GetWorld().RemoveSystem(&recorder); }

  World& GetWorld() { return app_.GetWorld(); }
  App& GetApp() { return app_; }
  SceneLoader& Loader() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) throw std::runtime_error("there is no scene loader");
    return *loader;
  }
  Scene& Active() { return GetWorld().Scenes().ActiveScene(); }
  void SetTimeScale(float scale) { GetWorld().GetClock().SetTimeScale(scale); }
  double Now() { return GetWorld().GetClock().Time(); }

  /// Loads the first scene: everything is awake, nothing has started.
  void Load() { app_.Boot(kFirst); }
  /// Loads the first scene and runs its first frame (the entry has begun).
  void Boot() {
    Load();
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_.Step();
  }
  void RunFor(double seconds) { app_.RunGameTime(seconds, static_cast<int>(seconds * 60 * 4) + 2); }
  /// Boots and lets the entry finish, so the scene is idle.
  void BootIdle() {
    Boot();
    RunFor(settings.durationEntry + 0.5);
    ASSERT_EQ(LivePanel(GetWorld(), TransitionPanels::kBackPanel), nullptr) << "the entry is over";
    recorder.Clear();
  }
  size_t Builds(const std::string& scene) { return builds[scene].size(); }

  /// The settings every loader of the test's scenes gets.
  TransitionSettings settings;
  /// Adds more to each scene as it is built (a button under the panels, say).
  std::function<void(Scene&)> populate;
  std::map<std::string, std::vector<double>> builds;

 private:
  App app_;

 protected:
  PanelRecorder recorder;
};

}  // namespace sf::test
