#include "game/match/BotPlacement.h"

#include <algorithm>
#include <limits>

namespace sf {

namespace {

/// A spare spot keeps this share of the smallest gap between two spawn points from every spinner.
constexpr float kSpareGapShare = 0.5f;

/// Distance across the platform: heights aside.
float Across(Vec3 a, Vec3 b) {
  Vec3 gap = a - b;
  gap.y = 0;
  return gap.Length();
}

float NearestAcross(Vec3 p, const std::vector<Vec3>& others) {
  float best = std::numeric_limits<float>::max();
  for (Vec3 o : others) best = std::min(best, Across(p, o));
  return best;
}

/// The smallest gap between two of `points`; 0 when there are fewer than two.
float LeastGap(const std::vector<Vec3>& points) {
  if (points.size() < 2) return 0;
  float least = std::numeric_limits<float>::max();
  for (size_t a = 0; a < points.size(); ++a)
    for (size_t b = a + 1; b < points.size(); ++b) least = std::min(least, Across(points[a], points[b]));
  return least;
}

}  // namespace

std::vector<Vec3> PlaceBots(const std::vector<Vec3>& spawnPoints, const std::vector<Vec3>& spares, int bots) {
  if (spawnPoints.empty() || bots <= 0) return {};
  size_t wanted = 1 + static_cast<size_t>(bots);  // the player's point, then the bots'
  std::vector<Vec3> placed(spawnPoints.begin(), spawnPoints.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                          wanted, spawnPoints.size())));
  float leastGap = LeastGap(spawnPoints) * kSpareGapShare;
  std::vector<Vec3> pool = spares;
  while (placed.size() < wanted && !pool.empty()) {
    auto farthest = std::max_element(pool.begin(), pool.end(), [&placed](Vec3 a, Vec3 b) {
      return NearestAcross(a, placed) < NearestAcross(b, placed);
    });
    if (NearestAcross(*farthest, placed) < leastGap) break;
    placed.push_back(*farthest);
    pool.erase(farthest);
  }
  return {placed.begin() + 1, placed.end()};
}

}  // namespace sf
