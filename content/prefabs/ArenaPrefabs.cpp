#include "content/prefabs/ArenaPrefabs.h"

#include <algorithm>
#include <cmath>

#include "content/GameSceneLists.h"
#include "content/meshes/CrownMesh.h"
#include "content/meshes/DecorMeshes.h"
#include "content/meshes/HazardMeshes.h"
#include "content/meshes/Primitives.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/PlayerMarks.h"
#include "content/prefabs/SeaLevel.h"
#include "content/prefabs/SkinBodies.h"
#include "content/sounds/SoundClips.h"
#include "content/sprites/FlagSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/ExplodingRadius.h"
#include "game/combat/Hurdle01.h"
#include "game/combat/HurdleTimer.h"
#include "game/combat/Layers.h"
#include "game/combat/PlayerScript.h"
#include "game/match/K.h"

namespace sf {

namespace {
constexpr float kSpinnerRadius =
    kSpinnerBallRadius;  // the live collider: a ball (cheap contacts, smooth pushes)
constexpr float kSpinnerMass = 1.0f;
constexpr float kSpinnerDrag = 1.0f;
constexpr float kBlastRadius = 1.8f;      // the blast's trigger ball when it starts; it doubles
constexpr float kHazardBlastSize = 1.8f;  // a hazard's explosion next to a spinner's
constexpr float kItemOffshore = 3.0f;     // items float this far out from their point, past the rim

MeshPtr Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// The crown model, shared by every spinner (it stands upright on the spinner itself, not on the rig).
MeshPtr SharedCrown() {
  static const MeshPtr mesh = Shared(CrownMesh());
  return mesh;
}

/// How high a mesh reaches above its base.
float TopOf(const Mesh& mesh) {
  float top = 0;
  for (const Vec3& p : mesh.positions) top = std::max(top, p.y);
  return top;
}

/// The look of a spinner's fire trail; the game paints it with the skin's main colour.
void DressFireTrail(ParticleSystem& fire, float rate, float size) {
  fire.loop = true;
  fire.duration = 1.0f;
  fire.emissionRate = rate;
  fire.startSize = size;
  fire.startSpeed = 0.8f;
  fire.speedRandomness = 0.5f;
  fire.startLifetime = 0.32f;
  fire.shapeRadius = 0.3f;
  fire.gravity = -3.0f;  // flames lick upwards
  fire.endSizeScale = 0.2f;
  fire.endColorTint = {1.0f, 0.7f, 0.35f, 0};
}

/// The parts every spinner has: root rigid body and sound, the live collider,
/// the rig for the body model, the crown, the trail, three fire trails and the
/// soft shadow under it.
void SpinnerBody(Node& root, const char* tag) {
  root.SetTag(tag);
  root.SetLayer(Layers::Spinner);
  auto& body = root.AddBehaviour<Rigidbody>();
  body.mass = kSpinnerMass;
  body.drag = kSpinnerDrag;
  body.constraints = RigidbodyConstraints::FreezeRotation;
  root.AddBehaviour<AudioSource>().clip = ImpactClip();
  auto& shadow = root.AddBehaviour<ContactShadow>();
  shadow.radius = 0.62f;
  shadow.groundHeight = 0;

  Node& collider = root.CreateChild("Collider");
  collider.SetTag(tag);
  collider.SetLayer(Layers::Spinner);
  collider.AddBehaviour<SphereCollider>().radius = kSpinnerRadius;

  root.CreateChild("SpinnerRig");
  // The crown floats just over the top of the body.
  Node& crown = root.CreateChild("Crown");
  crown.SetLocalPosition({0, 0.32f, 0});
  auto& crownRenderer = crown.AddBehaviour<MeshRenderer>();
  crownRenderer.mesh = SharedCrown();
  crownRenderer.materials = {Material{{1.0f, 0.8f, 0.18f, 1}, 0.85f, false},
                             Material{{0.95f, 0.15f, 0.3f, 1}, 0.9f, false},
                             Material{{1.0f, 0.97f, 0.9f, 1}, 0.8f, false}};
  crown.SetActive(false);

  // A soft ribbon the width of the spinner, low behind it; the skin gives its colour.
  Node& trailNode = root.CreateChild("Trail");
  trailNode.SetLocalPosition({0, -0.38f, 0});
  auto& trail = trailNode.AddBehaviour<TrailRenderer>();
  trail.startWidth = kSpinnerRadius * 2.0f;
  trail.endWidth = 0.15f;
  trail.time = 0.4f;
  trail.minVertexDistance = 0.15f;
  for (const char* name : {"FireTrail01", "FireTrail02", "FireTrail03"}) {
    Node& fire = root.CreateChild(name);
    fire.SetLocalPosition({0, -0.2f, 0});
    bool heavy = name[10] == '3';
    DressFireTrail(fire.AddBehaviour<ParticleSystem>(), heavy ? 110.0f : 60.0f, heavy ? 0.6f : 0.42f);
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

/// A hazard's blast: a trigger ball that doubles over half a second and takes every spinner
/// it touches, with its shockwave.
Prefab Blast() {
  return Prefab{"ExplodingRadius", [](Node& root) {
                  auto& ball = root.AddBehaviour<SphereCollider>();
                  ball.radius = kBlastRadius;
                  ball.isTrigger = true;
                  root.AddBehaviour<ExplodingRadius>();
                  effects::AddShockwave(root, kBlastRadius);
                }};
}

/// The hits-left counter floating `height` above a hazard.
Prefab CounterDisplay(float height) {
  return Prefab{"HurdleCounter", [height](Node& root) {
                  auto& timer = root.AddBehaviour<HurdleTimer>();
                  Node& labelNode = root.CreateChild("Counter");
                  labelNode.SetLocalPosition({0, height, 0});
                  labelNode.SetLocalScale({0.1f, 0.1f, 0.1f});
                  auto& label = labelNode.AddBehaviour<TextLabel>();
                  label.fontSize = 9;
                  label.outlineWidth = 0.1f;
                  label.outlineColor = {0.1f, 0.05f, 0.15f, 0.85f};
                  timer.collisionCounterText = &label;
                  timer.collisionCounterRect = &labelNode;
                }};
}

Prefab Hurdle(const char* name, Mesh mesh, float radius, bool rotate) {
  const float counterHeight = TopOf(mesh) + 0.75f;
  auto shared = Shared(std::move(mesh));
  return Prefab{name, [shared, radius, rotate, counterHeight](Node& root) {
                  root.SetTag(K::Tag::Hurdle);
                  root.SetLayer(Layers::Hazard);
                  auto& renderer = root.AddBehaviour<MeshRenderer>();
                  renderer.mesh = shared;
                  // Slot 0 takes the hazard colour the game picks; this red shows if none parses.
                  renderer.materials = {Material{{1.0f, 0.23f, 0.19f, 1}, 0.6f, false},
                                        Material{{0.97f, 0.97f, 0.95f, 1}, 0.5f, false},
                                        Material{{0.22f, 0.24f, 0.3f, 1}, 0.65f, false}};
                  auto& collider = root.AddBehaviour<CylinderCollider>();
                  collider.radius = radius;
                  collider.height = 1.6f;
                  collider.center = {0, 0.8f, 0};
                  auto& hurdle = root.AddBehaviour<Hurdle01>();
                  hurdle.rend = &renderer;
                  hurdle.rotate = rotate;
                  hurdle.hurdleColors = HurdleColors();
                  hurdle.hurdleCounterPrefab = CounterDisplay(counterHeight);
                  hurdle.explodingRadiusPrefab = Blast();
                  hurdle.explosionEffectPrefab = effects::Explosion(kHazardBlastSize);
                }};
}

/// An item floating off the platform's edge: the spawner stands it on a point just inside the
/// rim, facing out over the water, so its model sits out along +X and down at the water.
Prefab Decoration(const char* name, Mesh mesh, std::vector<Material> materials) {
  auto shared = Shared(primitives::Translated(std::move(mesh), {kItemOffshore, kSeaLevel, 0}));
  return Prefab{name, [shared, materials = std::move(materials)](Node& root) {
                  auto& renderer = root.AddBehaviour<MeshRenderer>();
                  renderer.mesh = shared;
                  renderer.materials = materials;
                }};
}

Material Paint(Color color, float smoothness, bool unlit = false) {
  return Material{color, smoothness, unlit};
}
}  // namespace

Prefab MakePlayerPrefab() {
  return Prefab{"Player", [](Node& root) {
                  SpinnerBody(root, K::Tag::Player);
                  auto& script = root.AddBehaviour<PlayerScript>();
                  SpinnerEffects(script);
                  script.winEffectPrefab = effects::WinCelebration();
                  script.addPointTextPrefab = effects::PlusText();
                  AddPlayerMarks(root);
                }};
}

Prefab MakeEnemyPrefab() {
  return Prefab{"Enemy", [](Node& root) {
                  SpinnerBody(root, K::Tag::Enemy);
                  auto& agent = root.AddBehaviour<NavMeshAgent>();
                  agent.radius = kSpinnerRadius;
                  agent.height = 1.0f;
                  Node& label = root.CreateChild("Label");
                  label.SetLocalPosition({0, 1.15f, 0});
                  auto& text = label.AddBehaviour<TextLabel>();
                  text.fontSize = 0.5f;
                  text.keepOnScreen = true;  // a bot near the screen's side keeps its whole name
                  text.sprites = FlagSprites();
                  text.outlineWidth = 0.08f;
                  text.outlineColor = {0.05f, 0.05f, 0.12f, 0.8f};
                  SpinnerEffects(root.AddBehaviour<EnemyScript>());
                }};
}

std::vector<Prefab> MakeHurdlePrefabs() {
  return {Hurdle("Post", BumperPostMesh(), 0.7f, false), Hurdle("Paddle", PaddleMesh(), 0.4f, true),
          Hurdle("Drum", SpikedDrumMesh(), 1.0f, false)};
}

std::vector<Prefab> MakeEnvItemPrefabs() {
  const Color white{0.97f, 0.97f, 0.95f, 1}, red{0.93f, 0.2f, 0.2f, 1}, lamp{1.0f, 0.9f, 0.45f, 1};
  const Color stone{0.6f, 0.61f, 0.66f, 1};
  return {
      Decoration(
          "Buoy", BuoyMesh(),
          {Paint(red, 0.6f), Paint(white, 0.5f), Paint({0.2f, 0.22f, 0.26f, 1}, 0.5f), Paint(lamp, 0, true)}),
      Decoration("Palm", PalmMesh(),
                 {Paint({0.98f, 0.87f, 0.6f, 1}, 0.1f), Paint({0.62f, 0.42f, 0.25f, 1}, 0.15f),
                  Paint({0.3f, 0.76f, 0.3f, 1}, 0.35f), Paint({0.45f, 0.3f, 0.18f, 1}, 0.3f)}),
      Decoration("Rock", RockMesh(),
                 {Paint(stone, 0.15f), Paint({0.5f, 0.51f, 0.57f, 1}, 0.15f),
                  Paint({0.45f, 0.73f, 0.35f, 1}, 0.1f)}),
      Decoration(
          "Lifebuoy", LifebuoyMesh(),
          {Paint({0.95f, 0.27f, 0.22f, 1}, 0.5f), Paint(white, 0.5f), Paint({0.9f, 0.82f, 0.6f, 1}, 0.2f)}),
      Decoration("Lighthouse", LighthouseMesh(),
                 {Paint(white, 0.4f), Paint(red, 0.5f), Paint(stone, 0.15f), Paint(lamp, 0, true)}),
  };
}

MeshRenderer& BuildWater(World& world) {
  Node& water = world.CreateNode("Water");
  water.SetPosition({0, kSeaLevel, 0});
  auto& renderer = water.AddBehaviour<MeshRenderer>();
  // A round grid, fine under the platform and coarse towards the horizon, for the waves to move.
  static const MeshPtr grid = Shared(primitives::RadialGrid(250.0f, 48, 64));
  renderer.mesh = grid;
  renderer.materials.resize(1);
  renderer.castShadows = false;
  return renderer;
}

}  // namespace sf
