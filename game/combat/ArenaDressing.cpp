/*
 * Instantiates hazard and decor prefabs at the children of a points node, wrapping around each
 * prefab list; a missing node or empty list places nothing.
 */
#include "game/combat/ArenaDressing.h"

#include <algorithm>

#include "game/combat/Hurdle01.h"

namespace sf {

void ArenaDressing::PlaceHazards(World& world, Node* points, const std::vector<Prefab>& hazards,
                                 int missionId, int platforms, int repetition) {
  int P = platforms;
  int H = static_cast<int>(hazards.size());
  if (!points || missionId < P || H == 0) return;
  int N = static_cast<int>(points->ChildCount());
  // With P = 5, mission 5 still gives 0 hazards and mission 6 gives 1, capped at the N points.
  int count = std::min((missionId - 1) / P, N);
  // The first prefab changes every three missions: with H = 3, mission 14 gives (13 % 9) / 3 = 1.
  int start = ((missionId - 1) % (3 * H)) / 3;
  if (start > H - 1) start = 0;
  int t = start;
  for (int k = 0; k < count; ++k) {
    Node* point = points->GetChild(static_cast<size_t>(k));
    Node& hazard =
        world.Instantiate(hazards[static_cast<size_t>(t)], point->Position(), point->LocalRotation());
    if (auto* hurdle = hazard.GetBehaviour<Hurdle01>()) {
      hurdle->platformPoint = point;
      hurdle->platformRotation = Quat::Euler({-90, 90.0f * static_cast<float>(repetition) - 90, 0});
    }
    t = (t + 1) % H;
  }
}

void ArenaDressing::PlaceDecor(World& world, Node* points, const std::vector<Prefab>& items) {
  if (!points || items.empty()) return;
  size_t t = 0;
  for (size_t k = 0; k < points->ChildCount(); ++k) {
    Node* point = points->GetChild(k);
    world.Instantiate(items[t], point->Position(), point->Rotation());
    t = (t + 1) % items.size();
  }
}

}  // namespace sf
