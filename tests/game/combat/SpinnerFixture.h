// SpinnerFixture: the real game scene with spinners built to the full object
// layout (collider, rig, crown, trail, three fire trails, label, skin bodies
// and effect templates that leave a named node behind), a camera and a kill
// feed that record what they are asked, and helpers to drive contacts by
// hand, step the physics once and read the haptic pulses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/StandInHaptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"
#include "game/combat/Layers.h"
#include "game/combat/PlayerScript.h"
#include "game/combat/SpinnerInside.h"
#include "game/match/K.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/FakeLinks.h"

namespace sf::test {

/// A listener key for a test's counter (any distinct address will do).
inline ListenerKey AnyKey(const void* counter) {
  ListenerKey k;
  k.owner = counter;
  return k;
}

/// Records the camera calls the spinners make.
class RecordingCamera final : public Behaviour, public MatchCamera {
 public:
  std::vector<std::string> calls;
  void Awake() override { GetWorld().ProvideStandIn<MatchCamera>(*this, this); }
  void OnDestroy() override { GetWorld().Withdraw<MatchCamera>(*this); }
  void FollowPlayer(Node&) override { calls.push_back("Follow"); }
  void ShakeLong() override { calls.push_back("ShakeLong"); }
  void ShakeHard() override { calls.push_back("ShakeHard"); }
  void Shake() override { calls.push_back("Shake"); }
  void ZoomOut(int value) override { calls.push_back("ZoomOut " + std::to_string(value)); }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

/// An effect template that leaves a node of its name behind (and marks it by tag).
inline Prefab Marker(const std::string& name) {
  return Prefab{name, [](Node& root) { root.SetTag("Effect"); }};
}

inline Prefab SkinBody(const std::string& name) {
  return Prefab{name, [](Node& root) {
                  auto& renderer = root.AddBehaviour<MeshRenderer>();
                  renderer.materials.resize(3);
                  auto& inside = root.AddBehaviour<SpinnerInside>();
                  inside.rend = &renderer;
                  inside.materialIndex = {0, 1, 2};
                  auto& own = root.AddBehaviour<CylinderCollider>();
                  own.radius = 0.5f;
                  own.height = 0.4f;
                  own.SetEnabled(false);
                  auto& body = root.AddBehaviour<Rigidbody>();
                  body.isKinematic = true;
                  body.useGravity = false;
                }};
}

/// The spinner object as the lead's templates build it.
inline void BuildSpinner(Node& root, const char* tag) {
  root.SetTag(tag);
  root.SetLayer(Layers::Spinner);
  auto& body = root.AddBehaviour<Rigidbody>();
  body.mass = 1;
  body.drag = 0.5f;
  body.constraints = RigidbodyConstraints::FreezeRotation;
  Node& collider = root.CreateChild("Collider");
  collider.SetTag(tag);
  collider.SetLayer(Layers::Spinner);
  // A ball, as the game's spinners roll on (the bots' ground test reads its radius).
  collider.AddBehaviour<SphereCollider>().radius = 0.5f;
  root.CreateChild("SpinnerRig");
  root.CreateChild("Crown").SetActive(false);
  root.CreateChild("Trail").AddBehaviour<TrailRenderer>();
  for (const char* trail : {"FireTrail01", "FireTrail02", "FireTrail03"})
    root.CreateChild(trail).AddBehaviour<ParticleSystem>();
}

template <class Script>
void SetTemplates(Script& s) {
  s.gfxs = {SkinBody("Body0"), SkinBody("Body1")};
  s.splashEffect = Marker("Splash");
  s.explosionEffectPrefab = Marker("Explosion");
  s.explodePrefab = Marker("Explode");
  s.sizeIncreaseEffectPrefab = Marker("SizeIncrease");
}

inline Prefab FullPlayerPrefab() {
  return Prefab{
      "Player", [](Node& root) {
        BuildSpinner(root, K::Tag::Player);
        auto& p = root.AddBehaviour<PlayerScript>();
        SetTemplates(p);
        p.winEffectPrefab = Marker("WinEffect");
        p.addPointTextPrefab = Prefab{"PointText", [](Node& text) { text.AddBehaviour<TextLabel>(); }};
      }};
}

inline Prefab FullEnemyPrefab() {
  return Prefab{"Enemy", [](Node& root) {
                  BuildSpinner(root, K::Tag::Enemy);
                  root.AddBehaviour<NavMeshAgent>().radius = 0.6f;
                  Node& label = root.CreateChild("Label");
                  label.SetLocalPosition({0, 1.4f, 0});
                  label.AddBehaviour<TextLabel>();
                  SetTemplates(root.AddBehaviour<EnemyScript>());
                }};
}

class SpinnerFixture : public ArenaFixture {
 protected:
  RecordingCamera* camera = nullptr;
  KillFeed* feed = nullptr;

  /// Loads the scene at `mission` with the full spinner templates, a camera and a kill feed,
  /// and runs the first frame.
  void BootFull(int mission = 1) {
    game.Store().SetInt(K::Prefs::MissionId, mission);
    game.Load();
    Spawner().playerPrefab = FullPlayerPrefab();
    Spawner().enemyPrefab = FullEnemyPrefab();
    World& world = game.GetWorld();
    camera = &world.CreateNode("Main Camera").AddBehaviour<RecordingCamera>();
    // The scene's own kill feed when it has one, with rows the tests can read.
    feed = world.FindBehaviour<KillFeed>();
    if (!feed) feed = &world.CreateNode("KillFeed").AddBehaviour<KillFeed>();
    feed->killFeedPrefab = Prefab{"Row", [](Node& row) { row.AddBehaviour<KillFeedRow>(); }};
    world.CreateNode("Screens").AddBehaviour<FakeScreens>();
    game.Step();
  }

  PlayerScript& Player() { return *Spawner().playerSpawned->GetBehaviour<PlayerScript>(); }
  Rigidbody& BodyOf(Behaviour& b) { return *b.GetNode().GetBehaviour<Rigidbody>(); }
  FakeScreens& Screens() { return *game.GetWorld().FindBehaviour<FakeScreens>(); }
  void SetState(GameState s) { GameManager::Instance()->SetGameState(s); }

  /// A contact as the physics world reports it, at `point`.
  static Collision HitBy(Node& other, Vec3 point = {}) {
    Collision c;
    c.node = &other;
    c.rigidbody = other.GetBehaviour<Rigidbody>();
    c.contacts.push_back(ContactPoint{point, Vec3::Up(), 0});
    return c;
  }
  /// Exactly one physics step (forces gathered so far act over it).
  void PhysicsStep() { game.GetWorld().Find<PhysicsWorld>()->FixedStep(0.02f); }
  int Pulses(HapticPulse p) {
    auto* h = dynamic_cast<StandInHaptics*>(game.GetWorld().Find<Haptics>());
    return h ? h->Count(p) : -1;
  }
  /// Places `node` in mid-air, away from everything, facing `forward`.
  static void Float(Node& node, Vec3 at, Vec3 forward = Vec3::Forward()) {
    node.SetPosition(at);
    node.SetRotation(Quat::LookRotation(forward));
  }
  std::vector<KillFeedRow*> Rows() {
    std::vector<KillFeedRow*> rows;
    feed->GetNode().GetBehavioursInChildren(rows, true);
    return rows;
  }
  int Effects(const std::string& name) {
    int n = 0;
    for (Node* node : game.GetWorld().Scenes().ActiveScene().AllNodes())
      if (node->Name() == name && node->CompareTag("Effect") && !node->IsDestroying()) ++n;
    return n;
  }
};

}  // namespace sf::test
