/*
 * Free functions that reach another part of the game through the world and still work when that
 * part is not registered. Each looks its interface up again on every call and keeps no pointer to
 * it, so an owner may come or go between calls. Without one, events go to the debug log, scene
 * calls go to the engine's own scenes, and settings go to an in-memory store.
 */
#include "game/match/MatchLinks.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"

namespace sf {

void LogEvent(World& world, const std::string& eventName, const EventParams& payload) {
  if (auto* gateway = world.Find<AnalyticsGateway>()) {
    gateway->SendEvent(eventName, payload);
  } else {
    Log::Debugf("Analytics event {} (no analytics in this scene)", eventName);
  }
}

void LoadScene(World& world, int buildIndex) {
  if (auto* transitions = world.Find<SceneTransitions>()) {
    transitions->Load(buildIndex);
  } else {
    world.Scenes().LoadScene(buildIndex);
  }
}

void LoadScene(World& world, const std::string& name) {
  if (auto* transitions = world.Find<SceneTransitions>()) {
    transitions->Load(name);
  } else {
    world.Scenes().LoadScene(name);
  }
}

int ActiveSceneIndex(World& world) {
  if (auto* transitions = world.Find<SceneTransitions>()) return transitions->ActiveSceneIndex();
  return world.Scenes().ActiveScene().BuildIndex();
}

// The fallback is one static object, so all worlds without a store share its values for the life
// of the process.
SettingsStore& Prefs(World& world) {
  if (auto* store = world.Find<SettingsStore>()) return *store;
  // Only a misconfigured test or tool gets here; the game keeps running on a
  // store that forgets, and says so once.
  static MemorySettingsStore fallback;
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Error("No settings store is registered: progress will not be saved");
  }
  return fallback;
}

}  // namespace sf
