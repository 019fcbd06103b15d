// Behaviour: a piece of game logic attached to a node. The world calls its
// lifecycle in this order: Awake once when the node is first active, OnEnable
// each time it becomes active and enabled, Start once before its first Update
// (all pending Starts of a frame run together, sorted by execution order and
// then by creation order), then Update every frame, FixedUpdate every physics
// step and LateUpdate after them; OnDisable when it stops being active and
// enabled, OnDestroy once when it is destroyed. OnApplicationFocus reaches
// every live behaviour when the window gains or loses focus.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace sf {

class Node;
class World;

class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationQuit() {}

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its node active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  bool HasStarted() const { return started_; }

  /// Behaviours with a lower order run their Start, Update, FixedUpdate and LateUpdate first.
  /// Set it in the constructor; the default is 0.
  int ExecutionOrder() const { return executionOrder_; }

  // Routines and named calls belong to this behaviour and die with it.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  /// Runs `action` after `delay` seconds of game time; `name` lets CancelInvoke find it.
  void Invoke(std::string name, float delay, std::function<void()> action);
  void InvokeRepeating(std::string name, float delay, float repeat, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 protected:
  void SetExecutionOrder(int order) { executionOrder_ = order; }

 private:
  friend class World;
  friend class Node;
  Node* node_ = nullptr;
  uint64_t sequence_ = 0;  // creation order
  int executionOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable called and not yet OnDisable
  bool destroyedCalled_ = false;
};

}  // namespace sf
