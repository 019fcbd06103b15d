/*
 * Hangs two child nodes on a spinner, each pairing something drawn with a game behaviour that
 * holds a raw pointer to it: the ring's renderer goes to PlayerMarker, the label's text to
 * MatchStartLabel. The ring mesh is built once and shared, while the materials belong to each
 * renderer.
 */
#include "content/prefabs/PlayerMarks.h"

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/MatchStartLabel.h"
#include "game/combat/PlayerMarker.h"

namespace sf {

namespace {
constexpr Vec3 kLabelAt{0, 1.3f, 0};  // over the body, a little above where the bots carry their names
constexpr float kLabelSize = 0.62f;   // a little bigger than a bot's name
constexpr Color kLabelOutline{kPlayerMarkColor.r * 0.55f, kPlayerMarkColor.g * 0.55f,
                              kPlayerMarkColor.b * 0.7f, 0.95f};

MeshPtr SharedRing() {
  static const MeshPtr mesh = std::make_shared<const Mesh>(SoftRingMesh(kPlayerRing));
  return mesh;
}

void AddRing(Node& spinner) {
  Node& node = spinner.CreateChild("PlayerRing");
  auto& renderer = node.AddBehaviour<MeshRenderer>();
  renderer.mesh = SharedRing();
  renderer.blended = true;
  renderer.castShadows = false;
  // The loop includes the last step, so 4 steps give five materials, k = 0 to 4, alike in colour
  // and differing only in the alpha that SoftRingAlpha scales.
  for (int k = 0; k <= kPlayerRing.steps; ++k) {
    Color c = kPlayerMarkColor;
    c.a *= SoftRingAlpha(kPlayerRing, k);
    renderer.materials.push_back(Material{c, 0, true});
  }
  node.AddBehaviour<PlayerMarker>().ring = &renderer;
}

void AddLabel(Node& spinner) {
  Node& node = spinner.CreateChild("YouLabel");
  node.SetLocalPosition(kLabelAt);
  auto& text = node.AddBehaviour<TextLabel>();
  text.fontSize = kLabelSize;
  text.outlineWidth = 0.1f;
  text.outlineColor = kLabelOutline;
  node.AddBehaviour<MatchStartLabel>().label = &text;
}
}  // namespace

void AddPlayerMarks(Node& spinner) {
  AddRing(spinner);
  AddLabel(spinner);
}

}  // namespace sf
