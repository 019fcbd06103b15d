// ProvidedInstance: the static `instance` of a game manager, read from what the
// current world provides. The manager provides itself to its world while it
// lives (World::Provide<T>(*this, this), withdrawn in OnDestroy); the static
// reads World::Current()->Find<T>(), so it answers null once the manager is
// gone, in a world that has none, or before any world exists.
#pragma once

#include "engine/core/World.h"

namespace sf {

template <class T>
class ProvidedInstance {
 public:
  T* Get() const {
    World* world = World::Current();
    return world ? world->Find<T>() : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

}  // namespace sf
