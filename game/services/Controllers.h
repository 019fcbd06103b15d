// Controllers: the record of tuning values every consumer reads through
// Console::GetControllers: spinner strength, speed, impact and rotation,
// platform sizes, the in-match camera, and the win-rate adjustment tables.
#pragma once

#include <optional>
#include <vector>

namespace sf {

/// One row of a win-rate table: up to `perc` percent of recent wins, add `val`.
struct WinDiffStep {
  int perc = 0;
  float val = 0;
  bool operator==(const WinDiffStep&) const = default;
};

struct Controllers {
  float camFov = 0;
  float camAngle = 0;
  float camPosY = 0;
  float camPosZ = 0;
  std::optional<std::vector<int>> platformSize;
  float power = 0;
  float maxSpeed = 0;
  float strong = 0;
  float impactDur = 0;
  float rotationSpeed = 0;
  float enemyImpactAdd = 0;
  float playerImpactAdd = 0;
  int winDiffgamesCount = 0;
  std::optional<std::vector<WinDiffStep>> winDiffAddMaxSpeed;
  std::optional<std::vector<WinDiffStep>> winDiffAddStrong;
};

}  // namespace sf
