#include "game/combat/Platform.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/combat/PlayersSpawner.h"
#include "game/match/GameManager.h"

namespace sf {

void Platform::Start() { cachedScale = GetNode().LocalScale(); }

void Platform::Update() {
  if (GameManager::GetGameState() != GameState::Start) return;
  float shrink =
      GetWorld().GetClock().DeltaTime() * _speed * static_cast<float>(PlayersSpawner::GetDeadPlayers());
  if (shrink <= 0) return;
  Vec3 s = GetNode().LocalScale();
  // Down to the minimum, never up to it (a platform made smaller stays as it is).
  auto shrunk = [&](float v) { return std::max(std::min(v, kMinimumScale), v - shrink); };
  GetNode().SetLocalScale({shrunk(s.x), shrunk(s.y), cachedScale.z});
}

}  // namespace sf
