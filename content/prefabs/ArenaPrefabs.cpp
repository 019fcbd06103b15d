#include "content/prefabs/ArenaPrefabs.h"

#include <cmath>

#include "content/assets/TextAssets.h"
#include "content/meshes/Primitives.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/SkinBodies.h"
#include "content/sounds/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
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
constexpr float kSpinnerRadius = 0.5f;   // the live collider: a ball (cheap contacts, smooth pushes)
constexpr float kSpinnerMass = 3.0f;
constexpr float kSpinnerDrag = 1.0f;
constexpr float kEffectLifetime = 1.5f;

MeshPtr Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

MeshPtr CrownMesh() {
  static MeshPtr mesh = [] {
    Mesh crown = primitives::Cylinder(0.35f, 0.2f, 20);
    for (int i = 0; i < 5; ++i) {
      float a = 72.0f * static_cast<float>(i) * kDegToRad;
      primitives::AppendAsSubmesh(crown, primitives::Translated(primitives::Cone(0.09f, 0.3f, 8),
                                                                {0.28f * std::cos(a), 0.1f, 0.28f * std::sin(a)}));
    }
    return Shared(std::move(crown));
  }();
  return mesh;
}

/// The parts every spinner has: root rigid body and sound, the live collider,
/// the rig for the body model, the crown, the trail and three fire trails.
void SpinnerBody(Node& root, const char* tag) {
  root.SetTag(tag);
  root.SetLayer(Layers::Spinner);
  auto& body = root.AddBehaviour<Rigidbody>();
  body.mass = kSpinnerMass;
  body.drag = kSpinnerDrag;
  body.constraints = RigidbodyConstraints::FreezeRotation;
  root.AddBehaviour<AudioSource>().clip = ImpactClip();

  Node& collider = root.CreateChild("Collider");
  collider.SetTag(tag);
  collider.SetLayer(Layers::Spinner);
  collider.AddBehaviour<SphereCollider>().radius = kSpinnerRadius;

  root.CreateChild("SpinnerRig");
  Node& crown = root.CreateChild("Crown");
  crown.SetLocalPosition({0, 0.75f, 0});
  auto& crownRenderer = crown.AddBehaviour<MeshRenderer>();
  crownRenderer.mesh = CrownMesh();
  crownRenderer.materials.assign(crownRenderer.mesh->SubmeshCount(), Material{Color{1.0f, 0.82f, 0.2f, 1}});
  crown.SetActive(false);

  auto& trail = root.CreateChild("Trail").AddBehaviour<TrailRenderer>();
  trail.startWidth = kSpinnerRadius * 1.4f;
  for (const char* name : {"FireTrail01", "FireTrail02", "FireTrail03"}) {
    Node& fire = root.CreateChild(name);
    fire.SetLocalPosition({0, -0.2f, 0});
    auto& particles = fire.AddBehaviour<ParticleSystem>();
    particles.loop = true;
    particles.emissionRate = name[9] == '3' ? 90 : 45;
    particles.startSize = name[9] == '3' ? 0.45f : 0.3f;
  }
}

template <class Script>
void SpinnerEffects(Script& script) {
  script.gfxs = MakeSkinBodies();
  script.splashEffect = effects::Splash();
  script.explosionEffectPrefab = effects::ImpactBurst();
  script.explodePrefab = effects::Explosion();
  script.sizeIncreaseEffectPrefab = effects::SizeIncrease();
}

/// An effect that plays and then removes itself.
Prefab Effect(const char* name) {
  return Prefab{name, [](Node& root) {
                  effects::Burst(root, {1.0f, 0.5f, 0.15f, 1}, 0.4f, 160, 5, 0.45f);
                  root.GetWorld().Destroy(&root, kEffectLifetime);
                }};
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
                  SpinnerBody(root, K::Tag::Player);
                  auto& script = root.AddBehaviour<PlayerScript>();
                  SpinnerEffects(script);
                  script.winEffectPrefab = effects::WinCelebration();
                  script.addPointTextPrefab = effects::PlusText();
                }};
}

Prefab MakeEnemyPrefab() {
  return Prefab{"Enemy", [](Node& root) {
                  SpinnerBody(root, K::Tag::Enemy);
                  auto& agent = root.AddBehaviour<NavMeshAgent>();
                  agent.radius = kSpinnerRadius;
                  agent.height = 1.0f;
                  Node& label = root.CreateChild("Label");
                  label.SetLocalPosition({0, 1.4f, 0});
                  label.AddBehaviour<TextLabel>().fontSize = 0.5f;
                  SpinnerEffects(root.AddBehaviour<EnemyScript>());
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
