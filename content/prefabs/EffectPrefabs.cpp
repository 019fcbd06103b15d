#include "content/prefabs/EffectPrefabs.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"

namespace sf::effects {

namespace {
constexpr float kLifetime = 2.0f;

Prefab OneShot(const char* name, Color color, float duration, float rate, float speed, float size) {
  return Prefab{name, [=](Node& root) {
                  Burst(root, color, duration, rate, speed, size);
                  root.GetWorld().Destroy(&root, kLifetime);
                }};
}
}  // namespace

void Burst(Node& node, Color color, float duration, float rate, float speed, float size) {
  auto& particles = node.AddBehaviour<ParticleSystem>();
  particles.startColor = color;
  particles.duration = duration;
  particles.emissionRate = rate;
  particles.startSpeed = speed;
  particles.startSize = size;
  particles.playOnAwake = true;
}

Prefab Splash() { return OneShot("Splash", {0.85f, 0.95f, 1.0f, 0.9f}, 0.3f, 120, 4, 0.4f); }
Prefab WinCelebration() { return OneShot("WinCelebration", {1.0f, 0.85f, 0.2f, 1}, 1.5f, 80, 3, 0.25f); }
Prefab SizeIncrease() { return OneShot("SizeIncrease", {1.0f, 1.0f, 1.0f, 0.8f}, 0.25f, 100, 2.5f, 0.3f); }
Prefab ImpactBurst() { return OneShot("ImpactBurst", {1.0f, 0.75f, 0.3f, 1}, 0.15f, 150, 3, 0.2f); }
Prefab Explosion() { return OneShot("Explosion", {1.0f, 0.45f, 0.1f, 1}, 0.4f, 200, 6, 0.5f); }

Prefab PlusText() {
  return Prefab{"PlusText", [](Node& root) {
                  auto& label = root.AddBehaviour<TextLabel>();
                  label.fontSize = 2;
                  label.color = {1.0f, 0.9f, 0.25f, 1};
                }};
}

}  // namespace sf::effects
