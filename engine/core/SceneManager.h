// SceneManager: the scenes of the game, registered by name with a builder
// that creates their nodes, and numbered by build index in registration
// order. Loads requested during a frame happen at its end: every node not
// kept across loads is destroyed, then the new scene's builder runs.
// An asynchronous load prepares the scene over frames and activates it only
// when its activation is allowed.
#pragma once

#include <functional>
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
  int framesToPrepare = 1;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  explicit SceneManager(World& world);
  ~SceneManager();

  /// Adds a scene; returns its build index.
  int Register(std::string name, Builder build);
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

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  bool Known(int buildIndex) const;

  World& world_;
  std::vector<Entry> scenes_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pending_ = -1;
  bool loadedThisFrame_ = false;
  std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
};

}  // namespace sf
