/*
 * Builds the game's one-off visual effects. Most functions here return a Prefab whose function
 * dresses a fresh root node each time it is spawned, and OneShot adds the timed removal of that
 * root. Particle layers and flat rings hang on upright children of the root, and AddParticles
 * copies a ParticleLook into a ParticleSystem and starts it. The foam and shock ring meshes are
 * built on first use and then shared by later spawns. PlusText and AddShockwave set no lifetime,
 * so whoever owns their root decides when it goes.
 */
#include "content/prefabs/EffectPrefabs.h"

#include <memory>

#include "content/meshes/EffectMeshes.h"
#include "content/prefabs/SeaLevel.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/SpinnerParts.h"

namespace sf::effects {

namespace {
/// Where a splash meets the water, above the point the game drops it at.
constexpr float kSplashToSurface = kSeaLevel - SpinnerParts::kSplashHeight;

MeshPtr Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

/// A child that stands upright in the world (the game turns effects as it likes), `lift` above its parent.
Node& Upright(Node& root, const char* name, float lift = 0) {
  Node& child = root.CreateChild(name);
  // The lift is added in world space, so it goes straight up even when the root is tilted. This
  // reads the root's position once, so the root must already stand at its spawn point when the
  // effect is dressed.
  child.SetPosition(root.Position() + Vec3{0, lift, 0});
  child.SetRotation(Quat{});
  return child;
}

/// Plays `look` on an upright child of `root`.
ParticleSystem& Particles(Node& root, const char* name, const ParticleLook& look, float lift = 0) {
  return AddParticles(Upright(root, name, lift), look);
}

/// A flat unlit ring on an upright child of `root`, `radius` to the middle of its band.
Node& Ring(Node& root, const char* name, const MeshPtr& mesh, Color color, float radius, float lift) {
  Node& node = Upright(root, name, lift);
  // Scaling by `radius` gives the promised size only if the mesh has the middle of its band at
  // radius 1. The scale is local, so a scaled root multiplies it further.
  node.SetLocalScale({radius, radius, radius});
  auto& renderer = node.AddBehaviour<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.materials.assign(1, Material{color, 0, true});
  renderer.castShadows = false;
  return node;
}

// Wraps `dress` so that the root and everything hung on it is destroyed `lifetime` seconds after
// spawning. The lifetime must outlast the slowest layer: the confetti emits for 1.4 s and its last
// pieces live 2.4 s, so they need 3.8 s of the 4.5 s given. The prefab keeps its own copy of
// `dress` and runs it again for each spawn.
Prefab OneShot(const char* name, float lifetime, std::function<void(Node&)> dress) {
  return Prefab{name, [lifetime, dress = std::move(dress)](Node& root) {
                  dress(root);
                  root.GetWorld().Destroy(&root, lifetime);
                }};
}

constexpr Color kConfetti[] = {{1.0f, 0.25f, 0.35f, 1}, {1.0f, 0.82f, 0.15f, 1}, {0.3f, 0.85f, 0.35f, 1},
                               {0.2f, 0.6f, 1.0f, 1},   {0.95f, 0.4f, 0.9f, 1},  {1.0f, 0.55f, 0.15f, 1}};
}  // namespace

// Every setting is copied before Play, so the system starts with the finished look and not with
// its defaults.
ParticleSystem& AddParticles(Node& node, const ParticleLook& look) {
  auto& p = node.AddBehaviour<ParticleSystem>();
  p.startColor = look.color;
  p.burstCount = look.burst;
  p.emissionRate = look.rate;
  p.duration = look.duration;
  p.startSpeed = look.speed;
  p.speedRandomness = look.speedRandomness;
  p.startSize = look.size;
  p.endSizeScale = look.endSize;
  p.startLifetime = look.lifetime;
  p.shapeRadius = look.radius;
  p.coneAngle = look.cone;
  p.gravity = look.gravity;
  p.endColorTint = look.endTint;
  p.additive = look.additive;
  p.loop = look.loop;
  p.playOnAwake = true;
  p.Play();  // also when the node is awake already
  return p;
}

Prefab Splash() {
  return OneShot("Splash", 2.0f, [](Node& root) {
    // A droplet thrown straight up at 6.5 against gravity 14 climbs for about 0.46 s, to roughly
    // 1.5 above the water, and is back at the surface after about 0.93 s, just inside its 1 s
    // life.
    Particles(root, "Droplets",
              {.color = {0.86f, 0.95f, 1.0f, 0.95f},
               .burst = 56,
               .speed = 6.5f,
               .speedRandomness = 0.35f,
               .size = 0.36f,
               .endSize = 0.6f,
               .lifetime = 1.0f,
               .radius = 0.4f,
               .cone = 28,
               .gravity = 14,
               .endTint = {1, 1, 1, 0.25f}},
              kSplashToSurface);
    Particles(root, "Mist",
              {.color = {1, 1, 1, 0.55f},
               .burst = 20,
               .speed = 2.2f,
               .speedRandomness = 0.5f,
               .size = 0.7f,
               .endSize = 2.2f,
               .lifetime = 0.8f,
               .radius = 0.5f,
               .cone = 70,
               .gravity = 2},
              kSplashToSurface);
    static const MeshPtr foamMesh = Shared(FoamRingMesh());
    // The extra 0.07 keeps the flat foam from lying in the same plane as the water, where the two
    // would compete for the same pixels.
    Node& foam = Ring(root, "Foam", foamMesh, {0.93f, 0.98f, 1.0f, 1}, 0.35f, kSplashToSurface + 0.07f);
    // Without a TweenManager in the world the foam keeps its starting size and place until the
    // root is destroyed.
    if (auto* tweens = root.GetWorld().Find<TweenManager>()) {
      ScaleTo(*tweens, foam, 1.7f, 0.8f).SetEase(Ease::OutCubic);
      // Then it sinks away under the surface.
      Vec3 under = foam.LocalPosition() - foam.Parent()->InverseTransformDirection(Vec3{0, 0.5f, 0});
      // `under` is half a unit down in the world, turned into the parent's space because this
      // tween moves the local position. The delay equals the 0.8 s of widening, so the foam sinks
      // only once it is fully spread and is done at 1.3 s, before the root goes at 2 s.
      LocalMoveTo(*tweens, foam, under, 0.5f).SetDelay(0.8f).SetEase(Ease::InQuad);
    }
  });
}

Prefab WinCelebration() {
  return OneShot("WinCelebration", 4.5f, [](Node& root) {
    int i = 0;
    for (Color c : kConfetti) {
      // Each colour needs a system of its own. The speeds cycle through 7.5, 8.5 and 9.5, so the
      // colours do not all fly equally far.
      Particles(root, "Confetti",
                {.color = c,
                 .burst = 26,
                 .rate = 30,
                 .duration = 1.4f,
                 .speed = 7.5f + static_cast<float>(i % 3),
                 .speedRandomness = 0.4f,
                 .size = 0.2f,
                 .endSize = 0.9f,
                 .lifetime = 2.4f,
                 .radius = 0.8f,
                 .cone = 40,
                 .gravity = 6,
                 .endTint = {1, 1, 1, 0.5f}});
      ++i;
    }
    Particles(root, "Sparkle",
              {.color = {1.0f, 0.85f, 0.25f, 1},
               .burst = 24,
               .rate = 12,
               .duration = 1.2f,
               .speed = 4,
               .speedRandomness = 0.5f,
               .size = 0.35f,
               .endSize = 0.1f,
               .lifetime = 0.9f,
               .radius = 0.6f});
  });
}

Prefab SizeIncrease() {
  // The game puts it 1 up from the spinner's centre; the sparkles start down round the body.
  return OneShot("SizeIncrease", 1.6f, [](Node& root) {
    // From 1 above the centre, the lift of -1.1 starts the sparkles 0.1 below it, and the negative
    // gravity then carries them up past the body.
    Particles(root, "Sparkles",
              {.color = {1.0f, 0.84f, 0.2f, 1},
               .burst = 26,
               .rate = 50,
               .duration = 0.3f,
               .speed = 1.8f,
               .speedRandomness = 0.5f,
               .size = 0.24f,
               .endSize = 0.25f,
               .lifetime = 0.85f,
               .radius = 0.65f,
               .cone = 12,
               .gravity = -3,
               .endTint = {1, 1, 0.8f, 0}},
              -1.1f);
    Particles(root, "Puff",
              {.color = {1, 1, 1, 0.85f},
               .burst = 18,
               .speed = 3,
               .speedRandomness = 0.2f,
               .size = 0.3f,
               .endSize = 0.6f,
               .lifetime = 0.3f,
               .radius = 0.3f,
               .cone = 100},
              -0.8f);
  });
}

Prefab ImpactBurst() {
  return OneShot("ImpactBurst", 1.0f, [](Node& root) {
    Particles(root, "Sparks",
              {.color = {1.0f, 0.72f, 0.15f, 1},
               .burst = 18,
               .speed = 6,
               .speedRandomness = 0.5f,
               .size = 0.18f,
               .endSize = 0.3f,
               .lifetime = 0.35f,
               .radius = 0.05f,
               .gravity = 9,
               .endTint = {1, 0.6f, 0.4f, 0.2f}});
    // With no speed and no radius both particles stay on one spot, and being additive they
    // brighten each other. They grow from 0.9 to 1.62 in 0.12 s.
    Particles(root, "Flash",
              {.color = {1, 1, 0.9f, 0.9f},
               .burst = 2,
               .speed = 0,
               .size = 0.9f,
               .endSize = 1.8f,
               .lifetime = 0.12f,
               .radius = 0,
               .additive = true});
  });
}

// `size` multiplies speeds, particle sizes and spawn radii, while counts, lifetimes and gravity
// stay fixed. At 1.8 the fire leaves at 8.1 instead of 4.5 and lasts just as long, so it reaches
// further. The `endSize` values are ratios to the starting size and must not be scaled as well.
Prefab Explosion(float size) {
  return OneShot("Explosion", 2.5f, [size](Node& root) {
    Particles(root, "Fire",
              {.color = {1.0f, 0.5f, 0.1f, 1},
               .burst = 40,
               .speed = 4.5f * size,
               .speedRandomness = 0.5f,
               .size = 0.9f * size,
               .endSize = 1.6f,
               .lifetime = 0.55f,
               .radius = 0.3f * size,
               .gravity = -2,
               .endTint = {0.8f, 0.3f, 0.1f, 0}});
    Particles(root, "Core",
              {.color = {1.0f, 0.9f, 0.4f, 1},
               .burst = 10,
               .speed = 1.5f * size,
               .size = 1.3f * size,
               .endSize = 1.8f,
               .lifetime = 0.25f,
               .radius = 0.2f * size,
               .endTint = {1, 0.6f, 0.2f, 0}});
    // The smoke outlives the fire and the core, so its 1.4 s is what the root's 2.5 s mainly has
    // to cover.
    Particles(root, "Smoke",
              {.color = {0.36f, 0.34f, 0.33f, 0.75f},
               .burst = 22,
               .speed = 2 * size,
               .speedRandomness = 0.5f,
               .size = 0.9f * size,
               .endSize = 2.6f,
               .lifetime = 1.4f,
               .radius = 0.4f * size,
               .cone = 70,
               .gravity = -1.5f});
    Particles(root, "Debris",
              {.color = {0.25f, 0.18f, 0.12f, 1},
               .burst = 14,
               .speed = 7 * size,
               .speedRandomness = 0.4f,
               .size = 0.14f * size,
               .endSize = 0.8f,
               .lifetime = 0.9f,
               .radius = 0.2f * size,
               .cone = 60,
               .gravity = 14,
               .endTint = {1, 1, 1, 0.6f}});
  });
}

Prefab PlusText() {
  // Neither the text nor a removal time is set here, so both are left to the code that spawns it.
  return Prefab{"PlusText", [](Node& root) {
                  auto& label = root.AddBehaviour<TextLabel>();
                  // Faces the camera: laid in the world it read mirrored whenever the camera looked
                  // at the player from the arena's far side.
                  label.billboard = true;
                  label.fontSize = 1.3f;
                  label.color = {1.0f, 0.86f, 0.1f, 1};
                  // A thick warm outline gives the digits their bold weight.
                  label.outlineWidth = 0.11f;
                  label.outlineColor = {0.55f, 0.22f, 0.0f, 0.9f};
                }};
}

// Adds the ring and glow to a root the caller owns; `radius` is the blast's starting radius.
void AddShockwave(Node& root, float radius) {
  static const MeshPtr ringMesh = Shared(ShockRingMesh());
  Node& ring = Ring(root, "ShockRing", ringMesh, {1.0f, 0.55f, 0.15f, 1}, radius, 0.06f);
  if (auto* tweens = root.GetWorld().Find<TweenManager>()) {
    // Only the height changes: at radius 1.8 it drops from 1.8 to 0.27 while the width keeps its
    // local scale. Any widening of the ring has to come from the root.
    ScaleTo(*tweens, ring, Vec3{radius, radius * 0.15f, radius}, 0.5f).SetEase(Ease::InQuad);
  }
  // The shell spreads to twice the radius while the blast doubles.
  constexpr float kShellLife = 0.45f;
  // The speed is the distance divided by the life: for radius 1.8 it is 3.6 / 0.45 = 8 units per
  // second. Changing kShellLife therefore keeps the reach, and the small speed randomness keeps
  // the particles together as a shell.
  Particles(root, "Glow",
            {.color = {1.0f, 0.62f, 0.2f, 0.85f},
             .burst = 90,
             .speed = 2 * radius / kShellLife,
             .speedRandomness = 0.08f,
             .size = 0.8f,
             .endSize = 1.6f,
             .lifetime = kShellLife,
             .radius = 0.2f,
             .cone = 90,
             .endTint = {1, 0.5f, 0.2f, 0}});
}

}  // namespace sf::effects
