// Console: fills the Controllers record from the remote values when the game
// scene starts (before any consumer starts: it runs early in the start order)
// and fills the same record again, in place, when the launch's remote fetch
// completes. A remote text it cannot read gives that key's built-in default.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "game/services/Controllers.h"

namespace sf {

class Console final : public Behaviour {
 public:
  Console();
  /// The record of the scene's console, or nullptr when the scene has none.
  static Controllers* GetControllers();

  Controllers controllers;
  /// Fills every field of `controllers` from the remote values.
  void SetConsoleValues();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<Console> instance;
};

}  // namespace sf
