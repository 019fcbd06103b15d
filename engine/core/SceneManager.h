// SceneManager: the scenes of the game, registered by name with a builder
// that creates their nodes, and numbered by build index in registration
// order. Loads requested during a frame happen at its end: every node not
// kept across loads is destroyed, then the new scene's builder runs.
// An asynchronous load prepares the scene in the background and activates it
// only once it is prepared and its activation is allowed. A scene may name a
// preparation: work that makes what the scene will need (models, pictures,
// sounds) without touching the world, which an asynchronous load runs on a
// worker thread while the game goes on; building the scene's nodes happens at
// activation, on the main thread.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class Scene;
class World;

/// A scene being loaded in the background; activation waits for `allowSceneActivation`.
struct AsyncSceneLoad {
  int buildIndex = -1;
  bool allowSceneActivation = true;
  float progress = 0;  ///< 0.9 once prepared and waiting for activation, 1 when done
  bool isDone = false;
  /// Frames the load takes at the least, whatever its preparation.
  int framesToPrepare = 1;
  /// The scene's preparation on its worker thread (not valid for a scene without one).
  std::future<void> preparation;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  /// Makes what a scene needs without touching the world; runs on a worker thread.
  using Preparer = std::function<void()>;
  explicit SceneManager(World& world);
  ~SceneManager();

  /// Adds a scene, with the preparation its asynchronous loads run first; returns its build index.
  int Register(std::string name, Builder build, Preparer prepare = {});
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  /// Build index of the scene with this name, or -1.
  int IndexOf(std::string_view name) const;
  const std::string& NameOf(int buildIndex) const;

  /// Requests a load at the end of this frame. False (and a log line) for an unknown scene.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  /// Starts a background load; nullptr for an unknown scene.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);

  Scene& ActiveScene() const { return *active_; }
  Scene& PersistentScene() const { return *persistent_; }
  bool HasPendingLoad() const { return pending_ >= 0; }

  /// Called by the world at the end of a frame: advances background loads and performs a due load.
  void ProcessLoads();
  /// A scene was loaded at the end of the frame that just ran: its objects have not started yet
  /// (they start with the next frame), so it is not a picture to show.
  bool LoadedThisFrame() const { return loadedThisFrame_; }
  /// Loads a scene at once (start-up and tests).
  void LoadNow(int buildIndex);
  /// Headless runs step frames as fast as the machine goes: there a load whose activation is
  /// allowed waits for its preparation instead of looking again next frame, so it activates on
  /// the same frame on any machine and a seed replays the same run. A window goes on drawing
  /// frames (the loading picture turns) while the preparation finishes.
  void SetActivationWaitsForPreparation(bool wait) { activationWaits_ = wait; }

 private:
  struct Entry {
    std::string name;
    Builder build;
    Preparer prepare;
  };
  /// The load's preparation has finished (or it has none); a failed one is logged once here.
  bool Prepared(AsyncSceneLoad& load, bool wait) const;
  bool Known(int buildIndex) const;

  World& world_;
  std::vector<Entry> scenes_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pending_ = -1;
  bool loadedThisFrame_ = false;
  bool activationWaits_ = false;
  std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
};

}  // namespace sf
