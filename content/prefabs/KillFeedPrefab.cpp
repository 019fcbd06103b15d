#include "content/prefabs/KillFeedPrefab.h"

#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"

namespace sf {

Prefab MakeKillFeedRowPrefab() {
  return Prefab{"KillFeedRow", [](Node& root) {
                  auto& row = root.AddBehaviour<KillFeedRow>();
                  Node& deco = root.CreateChild("MineO");
                  deco.SetActive(false);
                  row.mineO = &deco;
                }};
}

void BuildKillFeed(World& world) {
  Node& node = world.CreateNode("KillFeed");
  auto& feed = node.AddBehaviour<KillFeed>();
  feed.canvas = &node.CreateChild("Canvas");
  feed.killFeedPrefab = MakeKillFeedRowPrefab();
}

}  // namespace sf
