// World: the running object model. It owns the clock, the random generator,
// the scene manager and the routine runner, keeps every live behaviour in
// update order, and steps one frame in the one order the whole game relies on
// (see docs/update-order.md):
//   1. Start for behaviours that have not started (execution order, then creation order)
//   2. Update
//   3. routines and named calls
//   4. fixed steps of game time: FixedUpdate, then each system's fixed step (physics
//      and its contact callbacks)
//   5. LateUpdate
//   6. each system's late frame (tweens)
//   7. due destroys, then a due scene load (and the destroys it causes)
// Rendering and input belong to the app loop around it. Engine services the
// game needs (input, store, platform stand-ins, renderer) are registered by the
// app with SetService; game managers may Provide an interface for the life of
// their owner, and Find answers null once that owner is gone. Providing an
// interface another live owner provides is a mistake: an error in the log of a
// debug build, a warning in a release one (the newer provider answers). Tests
// put stand-ins in place with ProvideStandIn: they answer ahead of whatever the
// game provides, for as long as they live. The world made last of those alive
// is the Current one, which the game's static operations read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace sf {

/// An engine system stepped by the world (physics, tweens, ...).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void LateFrame(float /*scaledDt*/, float /*unscaledDt*/) {}
  /// Called after a scene was unloaded and before the next is built.
  virtual void SceneUnloaded() {}
};

/// A prefab: a named builder that fills in a fresh root node.
struct Prefab {
  std::string name;
  std::function<void(Node& root)> build;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world made last of those alive; null when there is none.
  static World* Current();

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  Random& GetRandom() { return random_; }
  SceneManager& Scenes() { return *scenes_; }
  RoutineRunner& Routines() { return routines_; }

  // Objects
  /// A new root node in the active scene (or a child of `parent`).
  Node& CreateNode(std::string name, Node* parent = nullptr);
  /// Builds the prefab as a new node; its behaviours wake once the whole tree exists.
  Node& Instantiate(const Prefab& prefab, Node* parent = nullptr);
  Node& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Node* parent = nullptr);
  /// Destroys a node (with its subtree) or a behaviour at the end of this frame, or after
  /// `delay` seconds of game time.
  void Destroy(Object* object, float delay = 0);
  /// Destroys at once. Only for objects no running code is iterating over.
  void DestroyImmediate(Object* object);
  /// Moves a root node (or the root of `node`) into the persistent scene.
  void DontDestroyOnLoad(Node& node);

  /// The first live behaviour of type T in any scene (active nodes only).
  template <class T>
  T* FindBehaviour() const {
    for (Behaviour* b : ordered_)
      if (T* t = Usable<T>(b)) return t;
    for (Behaviour* b : added_)
      if (T* t = Usable<T>(b)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindBehaviours() const {
    std::vector<T*> out;
    for (Behaviour* b : ordered_)
      if (T* t = Usable<T>(b)) out.push_back(t);
    for (Behaviour* b : added_)
      if (T* t = Usable<T>(b)) out.push_back(t);
    return out;
  }

  // Frames
  /// Steps one whole frame that lasted `realSeconds`.
  void Frame(double realSeconds);
  /// Tells every live behaviour that the application gained or lost focus.
  void SetApplicationFocus(bool focus);
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// Calls OnApplicationQuit on every live behaviour.
  void NotifyQuit();
  void AddSystem(WorldSystem* system) { systems_.push_back(system); }
  void RemoveSystem(WorldSystem* system);

  // Services
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = ServiceEntry{service, 0};
  }
  /// `impl` answers Find<T>() while `owner` lives. Another live owner of T is a mistake (see
  /// the top of this file); `owner` providing again is not.
  template <class T>
  void Provide(const Object& owner, T* impl) {
    ServiceEntry& entry = services_[std::type_index(typeid(T))];
    if (entry.owner != 0 && entry.owner != owner.Id() && Object::Find(entry.owner))
      ReportLiveProvider(typeid(T).name(), entry.owner, owner);
    entry = ServiceEntry{impl, owner.Id()};
  }
  /// `impl` answers Find<T>() while `owner` lives, ahead of what the game provides (a test's fake).
  template <class T>
  void ProvideStandIn(const Object& owner, T* impl) {
    standIns_[std::type_index(typeid(T))] = ServiceEntry{impl, owner.Id()};
  }
  /// Withdraws a provided interface (or stand-in) if `owner` is the one that provided it.
  template <class T>
  void Withdraw(const Object& owner) {
    for (auto* entries : {&standIns_, &services_}) {
      auto it = entries->find(std::type_index(typeid(T)));
      if (it != entries->end() && it->second.owner == owner.Id()) entries->erase(it);
    }
  }
  template <class T>
  T* Find() const {
    if (!standIns_.empty())
      if (void* standIn = Live(standIns_, std::type_index(typeid(T)))) return static_cast<T*>(standIn);
    return static_cast<T*>(Live(services_, std::type_index(typeid(T))));
  }

  size_t BehaviourCount() const;

 private:
  friend class Node;
  friend class Behaviour;
  friend class SceneManager;
  struct ServiceEntry {
    void* pointer = nullptr;
    ObjectId owner = 0;
  };
  using ServiceMap = std::unordered_map<std::type_index, ServiceEntry>;
  /// The pointer of `type` in `entries`; null when there is none or its owner is gone.
  static void* Live(const ServiceMap& entries, std::type_index type);
  static void ReportLiveProvider(const char* type, ObjectId live, const Object& newer);
  struct PendingDestroy {
    ObjectId id;
    double due;
  };
  template <class T>
  static T* Usable(Behaviour* b) {
    if (!b || b->IsDestroying() || !b->GetNode().ActiveInHierarchy()) return nullptr;
    return dynamic_cast<T*>(b);
  }

  static bool InUpdateOrder(const Behaviour* a, const Behaviour* b);
  void Register(Behaviour& b);
  void Unregister(Behaviour& b);
  /// Wakes and enables the behaviours of `batch` in execution order.
  void Wake(std::vector<Behaviour*>& batch);
  void Enable(Behaviour& b);
  void Disable(Behaviour& b);
  void MergeAdded();
  void RunStarts();
  template <class F>
  void ForEachStarted(F&& f);
  void ProcessDestroys();
  void DestroyNow(Object& object);
  void DestroyNodeTree(Node& node);
  void CallOnDestroy(Behaviour& b);
  void UnloadScene(Scene& scene);

  Clock clock_;
  Random random_;
  RoutineRunner routines_{clock_};
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Behaviour*> ordered_;  // sorted by (execution order, creation order); null = removed
  std::vector<Behaviour*> added_;    // created since the last merge
  std::vector<PendingDestroy> destroys_;
  std::vector<WorldSystem*> systems_;
  ServiceMap services_;
  ServiceMap standIns_;
  uint64_t nextSequence_ = 1;
  int suspendWake_ = 0;
  bool quitRequested_ = false;
};

}  // namespace sf
