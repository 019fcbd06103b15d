// Probe: a behaviour for the engine core tests. It writes every lifecycle
// call it gets into a shared journal as "name.Event", in the order the world
// makes them, and then runs an optional hook, so a test can script what
// happens inside a call (create, destroy, start a routine, ...). FixedUpdate,
// which comes several times a frame, is only counted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace sf::test {

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
 public:
  using Hook = std::function<void(Probe& self, std::string_view event)>;

  Probe(Journal& journal, std::string name, int executionOrder = 0, Hook hook = {})
      : journal_(journal), name_(std::move(name)), hook_(std::move(hook)) {
    SetExecutionOrder(executionOrder);
  }

  const std::string& Name() const { return name_; }
  /// Replaces the hook (for calls after the ones the constructor's hook saw).
  void SetHook(Hook hook) { hook_ = std::move(hook); }

  int fixedUpdates = 0;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (hook_) hook_(*this, "FixedUpdate");
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Record(focus ? "Focus" : "Unfocus"); }

 private:
  void Record(std::string_view event) {
    journal_.push_back(name_ + "." + std::string(event));
    if (hook_) hook_(*this, event);
  }

  Journal& journal_;
  std::string name_;
  Hook hook_;
};

}  // namespace sf::test
