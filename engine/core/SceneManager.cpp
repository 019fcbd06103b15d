/*
 * Keeps the registered scenes and swaps the active one. LoadScene only notes an index and
 * LoadSceneAsync queues a shared operation; ProcessLoads later carries both out through LoadNow.
 * LoadNow unloads the old scene, builds the new one with waking held back, then wakes its
 * behaviours together.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace sf {

// Both scenes exist from the start with index -1, so ActiveScene and PersistentScene can be
// dereferenced before the first load.
SceneManager::SceneManager(World& world)
    : world_(world),
      active_(std::make_unique<Scene>(world, "", -1)),
      persistent_(std::make_unique<Scene>(world, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::Register(std::string name, Builder build, Preparer prepare) {
  scenes_.push_back(Entry{std::move(name), std::move(build), std::move(prepare)});
  return static_cast<int>(scenes_.size()) - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
  // Static, so the returned reference stays valid for an unknown index.
  static const std::string kNone;
  return Known(buildIndex) ? scenes_[static_cast<size_t>(buildIndex)].name : kNone;
}

bool SceneManager::Known(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < static_cast<int>(scenes_.size());
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!Known(buildIndex)) {
    Log::Errorf("Scene with build index {} is not registered", buildIndex);
    return false;
  }
  // There is one slot: a later request in the same frame replaces the earlier one.
  pending_ = buildIndex;
  return true;
}

bool SceneManager::LoadScene(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Errorf("Scene '{}' is not registered", name);
    return false;
  }
  return LoadScene(index);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!Known(buildIndex)) {
    Log::Errorf("Scene with build index {} is not registered", buildIndex);
    return nullptr;
  }
  auto op = std::make_shared<AsyncSceneLoad>();
  op->buildIndex = buildIndex;
  if (const Preparer& prepare = scenes_[static_cast<size_t>(buildIndex)].prepare)
    op->preparation = RunInBackground(prepare);
  // The caller and the queue share the operation, so the caller can hold back activation and watch
  // the progress.
  async_.push_back(op);
  return op;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Errorf("Scene '{}' is not registered", name);
    return nullptr;
  }
  return LoadSceneAsync(index);
}

// Activates at most one asynchronous load per call, the earliest queued that is ready, and then
// the plain request. If both are due, the plain one is loaded last and stays active.
void SceneManager::ProcessLoads() {
  loadedThisFrame_ = false;
  std::shared_ptr<AsyncSceneLoad> ready;
  for (auto& op : async_) {
    if (op->framesToPrepare > 0) --op->framesToPrepare;
    const bool wait = activationWaits_ && op->allowSceneActivation;
    // The preparation is not looked at until the minimum number of frames has passed.
    const bool prepared = op->framesToPrepare == 0 && Prepared(*op, wait);
    if (prepared) op->progress = std::max(op->progress, 0.9f);
    if (!ready && prepared && op->allowSceneActivation) ready = op;
  }
  if (ready) {
    // Taken off the queue before loading, since the new scene's code may queue further loads.
    std::erase(async_, ready);
    LoadNow(ready->buildIndex);
    ready->progress = 1;
    ready->isDone = true;
  }
  if (pending_ >= 0) {
    int index = pending_;
    // Cleared first, so that a load requested by the new scene while it wakes is kept for the next
    // call.
    pending_ = -1;
    LoadNow(index);
  }
}

bool SceneManager::Prepared(AsyncSceneLoad& load, bool wait) const {
  // True for a scene without a preparation, and also on later calls after get() has used up the
  // future, as when activation is still held back.
  if (!load.preparation.valid()) return true;
  if (wait) load.preparation.wait();
  // A wait of zero only polls, so the frame is not held up.
  if (load.preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    load.preparation.get();  // once: the future is no longer valid afterwards
  } catch (const std::exception& e) {
    Log::Warnf("Preparing scene '{}' in the background failed ({}); it makes what it needs as it loads",
               NameOf(load.buildIndex), e.what());
  }
  return true;
}

void SceneManager::LoadNow(int buildIndex) {
  if (!Known(buildIndex)) {
    Log::Errorf("Scene with build index {} is not registered", buildIndex);
    return;
  }
  // The old scene must still be active here: nodes created by an OnDestroy go to the active scene
  // and are unloaded with it.
  world_.UnloadScene(*active_);
  loadedThisFrame_ = true;
  active_ = std::make_unique<Scene>(world_, scenes_[static_cast<size_t>(buildIndex)].name, buildIndex);
  // Every behaviour of the new scene wakes once the whole scene exists, with
  // what its builder kept across loads (the persistent ones awake already are
  // left as they are).
  ++world_.suspendWake_;
  scenes_[static_cast<size_t>(buildIndex)].build(*active_);
  --world_.suspendWake_;
  std::vector<Behaviour*> batch;
  for (Scene* scene : {active_.get(), persistent_.get()})
    for (Node* n : scene->AllNodes())
      if (n->ActiveInHierarchy())
        for (auto& b : n->Behaviours())
          if (!b->IsDestroying()) batch.push_back(b.get());
  world_.Wake(batch);
  world_.ProcessDestroys();  // copies of persistent singletons are gone before the first frame
}

}  // namespace sf
