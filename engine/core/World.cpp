/*
 * Runs the life of nodes and behaviours frame by frame. New behaviours collect in added_, are
 * merged into the sorted ordered_ list, and get Awake, OnEnable and Start before their first
 * Update. Callbacks may create or destroy objects at any point, so passes that can outlive an
 * object hold ids and look them up again, and removed behaviours leave null slots instead of
 * shifting the list. Destroy marks and queues; ProcessDestroys does the deleting near the end of
 * the frame.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace sf {

namespace {
/// Every live world, in the order they were made (never freed: a world may outlive static teardown).
std::vector<World*>& LiveWorlds() {
  static auto* worlds = new std::vector<World*>;
  return *worlds;
}
}  // namespace

World::World() : scenes_(std::make_unique<SceneManager>(*this)) { LiveWorlds().push_back(this); }

World::~World() {
  // Unloading comes before the world leaves the list, so OnDestroy callbacks can still find it
  // there.
  UnloadScene(scenes_->ActiveScene());
  UnloadScene(scenes_->PersistentScene());
  std::erase(LiveWorlds(), this);
}

// The newest living world is current; when it goes, the one made before it is current again.
World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

void* World::Live(const ServiceMap& entries, std::type_index type) {
  auto it = entries.find(type);
  if (it == entries.end()) return nullptr;
  // Owner 0 stands for an entry without an owner, which does not expire. Otherwise the pointer is
  // given out only while the owner exists, even if the entry is still in the map.
  if (it->second.owner != 0 && Object::Find(it->second.owner) == nullptr) return nullptr;
  return it->second.pointer;
}

void World::ReportLiveProvider(const char* type, ObjectId live, const Object& newer) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type, nullptr, nullptr, &status),
                                                  std::free);
  std::string line =
      fmt::format("Interface {} is already provided by live object {}; object {} takes its place",
                  status == 0 && readable ? readable.get() : type, live, newer.Id());
#ifdef NDEBUG
  Log::Warn(line);
#else
  Log::Error(line);
#endif
}

Node& World::CreateNode(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(*this, std::move(name));
  // Taken before the unique_ptr is moved away; the node itself stays at the same address.
  Node& ref = *node;
  if (parent) {
    node->parent_ = parent;
    parent->children_.push_back(std::move(node));
  } else {
    scenes_->ActiveScene().AdoptRoot(std::move(node));
  }
  return ref;
}

Node& World::Instantiate(const Prefab& prefab, Node* parent) {
  // A counter, not a flag, because a builder may instantiate further prefabs. An inner call brings
  // it from 2 to 1 and wakes nothing; the outermost brings it to 0 and wakes the finished tree.
  ++suspendWake_;
  Node& root = CreateNode(prefab.name, parent);
  if (prefab.build) prefab.build(root);
  --suspendWake_;
  if (suspendWake_ == 0 && root.ActiveInHierarchy()) root.PropagateActivity(true);
  return root;
}

Node& World::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Node* parent) {
  ++suspendWake_;
  Node& root = CreateNode(prefab.name, parent);
  // Placed before the builder runs, so the builder already finds the root at its position and
  // rotation.
  root.SetPosition(position);
  root.SetRotation(rotation);
  if (prefab.build) prefab.build(root);
  --suspendWake_;
  if (suspendWake_ == 0 && root.ActiveInHierarchy()) root.PropagateActivity(true);
  return root;
}

void World::Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0) {
    // The whole subtree counts as going from now on: nothing in it wakes,
    // enables or starts any more (a singleton's second copy removes itself
    // in Awake and must not run at all).
    object->MarkDestroying();
    if (auto* node = dynamic_cast<Node*>(object)) {
      std::vector<Node*> nodes;
      node->CollectSubtree(nodes);
      for (Node* n : nodes) {
        n->MarkDestroying();
        for (auto& b : n->behaviours_) b->MarkDestroying();
      }
    }
  }
  // Queues the id, not the pointer, so an object destroyed twice or gone earlier is simply not
  // found when its turn comes. With a delay of 2 at time 12 it is due at 14, and until then it is
  // not marked and lives on as usual.
  destroys_.push_back(PendingDestroy{object->Id(), clock_.Time() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* object) {
  // Skips the queue: the callbacks run and the object is deleted before this returns.
  if (object) DestroyNow(*object);
}

void World::DontDestroyOnLoad(Node& node) {
  // The whole tree moves, even when a child is passed, because a scene owns only roots. No
  // behaviour callback is run for the move.
  Node& root = node.Root();
  Scene* from = root.scene_;
  Scene& persistent = scenes_->PersistentScene();
  if (!from || from == &persistent) return;
  persistent.AdoptRoot(from->ReleaseRoot(root));
}

void World::RemoveSystem(WorldSystem* system) { std::erase(systems_, system); }

size_t World::BehaviourCount() const {
  auto live = [](const Behaviour* b) { return b != nullptr; };
  return static_cast<size_t>(std::count_if(ordered_.begin(), ordered_.end(), live) +
                             std::count_if(added_.begin(), added_.end(), live));
}

// --- lifecycle -------------------------------------------------------------

void World::Register(Behaviour& b) {
  // The sequence number settles the order among behaviours with equal execution order.
  b.sequence_ = nextSequence_++;
  added_.push_back(&b);
}

void World::Unregister(Behaviour& b) {
  // Slots are nulled, not erased, because ForEachStarted may be walking ordered_ by index at this
  // moment.
  for (auto& p : ordered_)
    if (p == &b) p = nullptr;
  for (auto& p : added_)
    if (p == &b) p = nullptr;
}

void World::Wake(std::vector<Behaviour*>& batch) {
  std::stable_sort(batch.begin(), batch.end(), InUpdateOrder);
  std::vector<ObjectId> ids;
  ids.reserve(batch.size());
  for (Behaviour* b : batch) ids.push_back(b->Id());
  // Awake may destroy or deactivate others of the batch: look each one up again.
  for (ObjectId id : ids) {
    auto* b = static_cast<Behaviour*>(Object::Find(id));
    if (!b || b->IsDestroying() || !b->node_->ActiveInHierarchy()) continue;
    if (!b->awoken_) {
      // Set before the call, so that a nested Wake from inside Awake does not run it again.
      b->awoken_ = true;
      b->Awake();
    }
    // Awake may have disabled or destroyed its own behaviour, so the conditions are checked
    // afresh. A disabled behaviour still gets Awake, but not OnEnable.
    if (b->enabled_ && !b->live_ && !b->IsDestroying() && b->node_->ActiveInHierarchy()) Enable(*b);
  }
}

void World::Enable(Behaviour& b) {
  b.live_ = true;
  b.OnEnable();
}

void World::Disable(Behaviour& b) {
  b.live_ = false;
  b.OnDisable();
  // Disabling a behaviour alone leaves its routines running; they stop only if its node is
  // inactive.
  if (!b.node_->ActiveInHierarchy()) routines_.StopAllOf(b.Id());
}

// Behaviours made during a pass wait in added_, since growing and sorting ordered_ in the middle
// of a loop would skip or repeat others.
void World::MergeAdded() {
  if (added_.empty()) return;
  for (Behaviour* b : added_)
    if (b) ordered_.push_back(b);
  added_.clear();
  std::erase(ordered_, nullptr);
  std::stable_sort(ordered_.begin(), ordered_.end(), InUpdateOrder);
}

namespace {
// Starts that create behaviours whose Starts create more run in rounds of one frame's Start pass;
// a chain longer than this is a design fault, and its rest starts in the next frame.
constexpr int kStartRounds = 8;
// Destroys whose OnDestroy destroys more are processed in rounds as well; the rest wait a frame.
constexpr int kDestroyRounds = 16;
}  // namespace

void World::RunStarts() {
  // Starts may create behaviours whose Start should also run before the first Update.
  for (int round = 0; round < kStartRounds; ++round) {
    MergeAdded();
    std::vector<ObjectId> pending;
    for (Behaviour* b : ordered_)
      if (b && !b->started_ && b->live_ && !b->IsDestroying()) pending.push_back(b->Id());
    if (pending.empty()) return;
    for (ObjectId id : pending) {
      auto* b = static_cast<Behaviour*>(Object::Find(id));
      // An earlier Start of the same round may have destroyed or disabled this one. If disabled,
      // it stays unstarted and is picked up once it is live again.
      if (!b || b->started_ || !b->live_ || b->IsDestroying()) continue;
      b->started_ = true;
      b->Start();
    }
  }
  if (!added_.empty())
    Log::Warnf("World: Starts created behaviours {} rounds in a row; the newest start next frame",
               kStartRounds);
}

template <class F>
void World::ForEachStarted(F&& f) {
  // Walks by index with a fixed count and reads each slot anew, so behaviours that vanish during
  // the pass are seen as null. Those not yet started are passed over.
  size_t count = ordered_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = ordered_[i];
    if (b && b->started_ && b->live_) f(*b);
  }
}

// The order matters: the clock moves first, Starts come before Update, and routines see what
// Update did. Fixed steps run as often as the clock allows, perhaps not at all in a frame.
// Destroys are handled before loads, so objects already due are gone when a scene is swapped.
void World::Frame(double realSeconds) {
  clock_.BeginFrame(realSeconds);
  RunStarts();
  ForEachStarted([](Behaviour& b) { b.Update(); });
  routines_.Advance();
  while (clock_.ConsumeFixedStep()) {
    ForEachStarted([](Behaviour& b) { b.FixedUpdate(); });
    for (WorldSystem* s : systems_) s->FixedStep(clock_.FixedDeltaTime());
  }
  ForEachStarted([](Behaviour& b) { b.LateUpdate(); });
  for (WorldSystem* s : systems_) s->LateFrame(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
  ProcessDestroys();
  scenes_->ProcessLoads();
  ProcessDestroys();
  std::erase(ordered_, nullptr);
}

void World::SetApplicationFocus(bool focus) {
  MergeAdded();
  std::vector<ObjectId> ids;
  // Being live is enough; a behaviour that has not started yet is told as well.
  for (Behaviour* b : ordered_)
    if (b && b->live_) ids.push_back(b->Id());
  for (ObjectId id : ids)
    if (auto* b = static_cast<Behaviour*>(Object::Find(id)); b && b->live_) b->OnApplicationFocus(focus);
}

void World::NotifyQuit() {
  MergeAdded();
  std::vector<ObjectId> ids;
  for (Behaviour* b : ordered_)
    if (b && b->live_) ids.push_back(b->Id());
  for (ObjectId id : ids)
    if (auto* b = static_cast<Behaviour*>(Object::Find(id)); b && b->live_) b->OnApplicationQuit();
}

// --- destruction -------------------------------------------------------------

void World::ProcessDestroys() {
  for (int round = 0; round < kDestroyRounds && !destroys_.empty(); ++round) {
    std::vector<ObjectId> due;
    double now = clock_.Time() + 1e-6;
    // Due entries are taken out of the queue before any object is destroyed, because an OnDestroy
    // may add to it; what it adds is handled in the next round.
    std::erase_if(destroys_, [&](const PendingDestroy& d) {
      if (d.due > now) return false;
      due.push_back(d.id);
      return true;
    });
    // What is left lies in the future, so no further round is needed.
    if (due.empty()) return;
    for (ObjectId id : due)
      if (Object* o = Object::Find(id)) DestroyNow(*o);
  }
  const double now = clock_.Time() + 1e-6;
  if (std::any_of(destroys_.begin(), destroys_.end(),
                  [now](const PendingDestroy& d) { return d.due <= now; }))
    Log::Warnf("World: OnDestroy asked for more destroys {} rounds in a row; the rest go next frame",
               kDestroyRounds);
}

void World::CallOnDestroy(Behaviour& b) {
  // OnDisable comes before OnDestroy, and OnDestroy goes only to behaviours that have had Awake,
  // at most once.
  if (b.live_) Disable(b);
  if (b.awoken_ && !b.destroyedCalled_) {
    b.destroyedCalled_ = true;
    b.OnDestroy();
  }
  // Done after OnDestroy so that routines started from within it are dropped too.
  routines_.StopAllOf(b.Id());
  Unregister(b);
}

void World::DestroyNodeTree(Node& node) {
  std::vector<Node*> nodes;
  node.CollectSubtree(nodes);
  std::vector<ObjectId> behaviourIds;
  for (Node* n : nodes) {
    // The whole tree is marked before the first callback, so each callback sees its relatives as
    // going. The memory stays with the caller, which frees it afterwards.
    n->MarkDestroying();
    for (auto& b : n->behaviours_) {
      b->MarkDestroying();
      behaviourIds.push_back(b->Id());
    }
  }
  for (ObjectId id : behaviourIds)
    if (auto* b = static_cast<Behaviour*>(Object::Find(id))) CallOnDestroy(*b);
}

void World::DestroyNow(Object& object) {
  if (auto* node = dynamic_cast<Node*>(&object)) {
    DestroyNodeTree(*node);
    // The callbacks have run with the node still attached; only now is it taken from its owner and
    // freed with its subtree.
    std::unique_ptr<Node> owned = node->DetachFromParent();
    owned.reset();
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&object)) {
    b->MarkDestroying();
    // This also removes the behaviour from the update lists, which must happen before the erase
    // below deletes it.
    CallOnDestroy(*b);
    auto& list = b->node_->behaviours_;
    std::erase_if(list, [&](const std::unique_ptr<Behaviour>& p) { return p.get() == b; });
  }
}

void World::UnloadScene(Scene& scene) {
  // An OnDestroy may create nodes while the scene goes away (debris of what it
  // destroyed): they land in this scene too, so they go with it.
  while (!scene.roots_.empty()) {
    // The roots are moved out first, so nodes created by callbacks land in an empty list and the
    // loop takes them in its next turn.
    std::vector<std::unique_ptr<Node>> roots = std::move(scene.roots_);
    scene.roots_.clear();
    for (auto& r : roots) DestroyNodeTree(*r);
    roots.clear();
  }
  for (WorldSystem* s : systems_) s->SceneUnloaded();
  routines_.DropDeadOwners();
  // Delayed destroys of objects that survive the unload, such as persistent ones, stay queued.
  std::erase_if(destroys_, [](const PendingDestroy& d) { return Object::Find(d.id) == nullptr; });
}

// Lower execution order first, then earlier registration: order 0 with sequence 9 comes before
// order 10 with sequence 1.
bool World::InUpdateOrder(const Behaviour* a, const Behaviour* b) {
  if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
  return a->sequence_ < b->sequence_;
}

}  // namespace sf
