#include "content/prefabs/ArenaPrefabs.h"

#include "content/assets/TextAssets.h"
#include "content/meshes/Primitives.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/HurdleTimer.h"
#include "game/combat/Layers.h"
#include "game/combat/PlayerScript.h"
#include "game/match/K.h"

namespace sf {

namespace {
constexpr float kSpinnerRadius = 0.6f;
constexpr float kSpinnerHeight = 0.6f;
constexpr float kSpinnerMass = 1.0f;
constexpr float kEffectLifetime = 1.5f;

MeshPtr Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

MeshPtr SpinnerBody() {
  static MeshPtr mesh = [] {
    Mesh body = primitives::Cylinder(kSpinnerRadius, kSpinnerHeight * 0.6f);
    primitives::AppendAsSubmesh(body, primitives::Translated(primitives::Cylinder(kSpinnerRadius * 1.1f, 0.08f),
                                                             {0, kSpinnerHeight * 0.3f, 0}));
    primitives::AppendAsSubmesh(body, primitives::Translated(primitives::Cone(kSpinnerRadius * 0.3f, -0.3f),
                                                             {0, -kSpinnerHeight * 0.3f, 0}));
    body.name = "spinner";
    return Shared(std::move(body));
  }();
  return mesh;
}

/// The spinning body every spinner shares: root rigid body, live collider child, model child.
Node& SpinnerRoot(Node& root, const char* tag) {
  auto& body = root.AddBehaviour<Rigidbody>();
  body.mass = kSpinnerMass;
  body.drag = 0.5f;
  body.constraints = RigidbodyConstraints::FreezeRotation;
  Node& collider = root.CreateChild("Collider");
  collider.SetTag(tag);
  collider.SetLayer(Layers::Spinner);
  auto& cylinder = collider.AddBehaviour<CylinderCollider>();
  cylinder.radius = kSpinnerRadius;
  cylinder.height = kSpinnerHeight;
  Node& model = root.CreateChild("SpinnerRig").CreateChild("Body");
  auto& renderer = model.AddBehaviour<MeshRenderer>();
  renderer.mesh = SpinnerBody();
  renderer.materials.resize(3);
  root.SetTag(tag);
  root.SetLayer(Layers::Spinner);
  return collider;
}

/// An effect that plays and then removes itself.
Prefab Effect(const char* name) {
  return Prefab{name, [](Node& root) { root.GetWorld().Destroy(&root, kEffectLifetime); }};
}

Prefab CounterDisplay() {
  return Prefab{"HurdleCounter", [](Node& root) {
                  auto& timer = root.AddBehaviour<HurdleTimer>();
                  Node& labelNode = root.CreateChild("Counter");
                  labelNode.SetLocalPosition({0, 2.2f, 0});
                  labelNode.SetLocalScale({0.1f, 0.1f, 0.1f});
                  auto& label = labelNode.AddBehaviour<TextLabel>();
                  label.fontSize = 8;
                  timer.collisionCounterText = &label;
                  timer.collisionCounterRect = &labelNode;
                }};
}

Prefab Hurdle(const char* name, Mesh mesh, float radius, bool rotate) {
  auto shared = Shared(std::move(mesh));
  return Prefab{name, [shared, radius, rotate](Node& root) {
                  root.SetTag(K::Tag::Hurdle);
                  root.SetLayer(Layers::Hazard);
                  auto& renderer = root.AddBehaviour<MeshRenderer>();
                  renderer.mesh = shared;
                  renderer.materials.resize(shared->SubmeshCount());
                  auto& collider = root.AddBehaviour<CylinderCollider>();
                  collider.radius = radius;
                  collider.height = 1.6f;
                  collider.center = {0, 0.8f, 0};
                  auto& hurdle = root.AddBehaviour<Hurdle01>();
                  hurdle.rend = &renderer;
                  hurdle.rotate = rotate;
                  hurdle.hurdleColorsText = std::string(HurdleColorsText());
                  hurdle.hurdleCounterPrefab = CounterDisplay();
                  hurdle.explodingRadiusPrefab = Effect("ExplodingRadius");
                  hurdle.explosionEffectPrefab = Effect("Explosion");
                }};
}

Prefab Decoration(const char* name, Mesh mesh) {
  auto shared = Shared(std::move(mesh));
  return Prefab{name, [shared](Node& root) {
                  auto& renderer = root.AddBehaviour<MeshRenderer>();
                  renderer.mesh = shared;
                  renderer.materials.resize(shared->SubmeshCount());
                }};
}
}  // namespace

Prefab MakePlayerPrefab() {
  return Prefab{"Player", [](Node& root) {
                  SpinnerRoot(root, K::Tag::Player);
                  root.AddBehaviour<PlayerScript>();
                }};
}

Prefab MakeEnemyPrefab() {
  return Prefab{"Enemy", [](Node& root) {
                  SpinnerRoot(root, K::Tag::Enemy);
                  auto& agent = root.AddBehaviour<NavMeshAgent>();
                  agent.radius = kSpinnerRadius;
                  Node& label = root.CreateChild("Label");
                  label.SetLocalPosition({0, 1.4f, 0});
                  label.AddBehaviour<TextLabel>();
                  root.AddBehaviour<EnemyScript>();
                }};
}

std::vector<Prefab> MakeHurdlePrefabs() {
  Mesh post = primitives::Translated(primitives::Cylinder(0.7f, 1.6f), {0, 0.8f, 0});
  primitives::AppendAsSubmesh(post, primitives::Translated(primitives::Sphere(0.5f), {0, 1.7f, 0}));
  Mesh paddle = primitives::Translated(primitives::Cylinder(0.35f, 1.6f), {0, 0.8f, 0});
  primitives::AppendAsSubmesh(paddle, primitives::Translated(primitives::Box({3.0f, 0.4f, 0.3f}), {0, 1.2f, 0}));
  Mesh drum = primitives::Translated(primitives::Cylinder(1.0f, 1.2f), {0, 0.6f, 0});
  primitives::AppendAsSubmesh(drum, primitives::Translated(primitives::Cylinder(1.05f, 0.15f), {0, 0.9f, 0}));
  return {Hurdle("Post", std::move(post), 0.7f, false), Hurdle("Paddle", std::move(paddle), 0.4f, true),
          Hurdle("Drum", std::move(drum), 1.0f, false)};
}

std::vector<Prefab> MakeEnvItemPrefabs() {
  Mesh buoy = primitives::Translated(primitives::Sphere(0.5f), {0, 0.5f, 0});
  primitives::AppendAsSubmesh(buoy, primitives::Translated(primitives::Cylinder(0.1f, 0.8f), {0, 1.3f, 0}));
  Mesh palm = primitives::Translated(primitives::Cylinder(0.15f, 2.4f), {0, 1.2f, 0});
  primitives::AppendAsSubmesh(palm, primitives::Translated(primitives::Cone(1.2f, 0.8f), {0, 2.3f, 0}));
  Mesh rock = primitives::Translated(primitives::Sphere(0.7f, 6, 8), {0, 0.3f, 0});
  return {Decoration("Buoy", std::move(buoy)), Decoration("Palm", std::move(palm)),
          Decoration("Rock", std::move(rock))};
}

MeshRenderer& BuildWater(World& world) {
  Node& water = world.CreateNode("Water");
  water.SetPosition({0, -3.2f, 0});
  auto& renderer = water.AddBehaviour<MeshRenderer>();
  static MeshPtr disc = Shared(primitives::Disc(250.0f, 96));
  renderer.mesh = disc;
  renderer.materials.resize(1);
  renderer.castShadows = false;
  return renderer;
}

}  // namespace sf
