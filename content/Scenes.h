// The game's scenes and their build indices.
#pragma once

namespace sf {

class World;

struct Scenes {
  static constexpr int Game = 0;
  static constexpr const char* GameName = "Game";
};

/// Registers every scene of the game with the world's scene manager, in build-index order.
void RegisterScenes(World& world);

}  // namespace sf
