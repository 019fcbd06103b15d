#include "content/arena/PointPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace sf {

namespace {

constexpr float kCandidateSpacing = 0.02f;
/// Spawn and wander points keep a little more than the promised clearance.
constexpr float kSpawnClearance = kPointEdgeClearance + 0.01f;
constexpr float kPlayerClearance = 0.08f;
constexpr float kBotSpacing = kSpawnSpacing + 0.02f;
/// A hazard this far from every edge leaves a passage wider than a spinner on
/// all sides, so it can never close a bridge or a gap between holes.
constexpr float kHurdleClearance = kHurdleFootprintRadius + 2 * kSpinnerRadius + 0.02f;
constexpr float kHurdleSpacing = 0.15f;
constexpr float kHurdleToSpawn = 0.1f;
constexpr float kWanderClearance = kPointEdgeClearance + 0.02f;
constexpr float kWanderToHurdle = 0.1f;
constexpr float kItemInset = 0.035f;
constexpr float kItemClearance = 0.025f;
constexpr float kItemRoom = 0.07f;

float DistanceBetween(Vec2 a, Vec2 b) { return (a - b).Length(); }

float NearestDistance(Vec2 p, const std::vector<Vec2>& others) {
  float best = std::numeric_limits<float>::max();
  for (Vec2 o : others) best = std::min(best, DistanceBetween(p, o));
  return best;
}

float Degrees(Vec2 p) { return std::atan2(p.y, p.x) * kRadToDeg; }

Vec3 OnTop(Vec2 p) { return {p.x, p.y, kPlatformTopZ}; }

/// Farthest-point order: each pick is the candidate farthest from the seeds
/// and the earlier picks, at least `pickSpacing` from the earlier picks (ties
/// go to the first candidate). Stops early when no candidate is left.
std::vector<Vec2> SpreadOut(const std::vector<Vec2>& pool, std::vector<Vec2> seeds, int count,
                            float pickSpacing) {
  std::vector<Vec2> picked;
  while (static_cast<int>(picked.size()) < count) {
    int best = -1;
    float bestScore = -std::numeric_limits<float>::max();
    for (size_t i = 0; i < pool.size(); ++i) {
      if (NearestDistance(pool[i], picked) < pickSpacing) continue;
      float score = seeds.empty() ? -pool[i].Length() : NearestDistance(pool[i], seeds);
      if (score > bestScore) best = static_cast<int>(i), bestScore = score;
    }
    if (best < 0) break;
    picked.push_back(pool[best]);
    seeds.push_back(pool[best]);
  }
  return picked;
}

/// Smallest gap, in slots, between taken slots of a ring of `slots` slots.
int SmallestGap(std::vector<int> taken, int slots) {
  if (taken.size() < 2) return slots;
  std::sort(taken.begin(), taken.end());
  int gap = slots;
  for (size_t i = 0; i < taken.size(); ++i) {
    int next = i + 1 < taken.size() ? taken[i + 1] : taken.front() + slots;
    gap = std::min(gap, next - taken[i]);
  }
  return gap;
}

/// Order in which bots take the ring slots, so that the first few bots of a
/// small match already stand spread around the ring: each next slot is the
/// one that allows the widest spread once one more bot has arrived, then the
/// widest spread right away.
std::vector<int> ArrivalOrder(int slots) {
  std::vector<int> order;
  if (slots > 0) order.push_back(0);
  auto isFree = [&](const std::vector<int>& taken, int s) {
    return std::find(taken.begin(), taken.end(), s) == taken.end();
  };
  while (static_cast<int>(order.size()) < slots) {
    int best = -1;
    std::pair<int, int> bestScore{-1, -1};
    for (int s = 0; s < slots; ++s) {
      if (!isFree(order, s)) continue;
      std::vector<int> with = order;
      with.push_back(s);
      int now = SmallestGap(with, slots), later = now;
      if (static_cast<int>(with.size()) < slots) {
        later = 0;
        for (int t = 0; t < slots; ++t) {
          if (!isFree(with, t)) continue;
          std::vector<int> after = with;
          after.push_back(t);
          later = std::max(later, SmallestGap(after, slots));
        }
      }
      if (std::pair{later, now} > bestScore) best = s, bestScore = {later, now};
    }
    order.push_back(best);
  }
  return order;
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("no room for " + what);
}

}  // namespace

PointPlacer::PointPlacer(const WalkableTop& top) : top_(top) {
  // A triangular lattice over the unit-space disc.
  float rowStep = kCandidateSpacing * std::sqrt(3.0f) / 2;
  int rows = static_cast<int>(2 * kPlatformTopRadius / rowStep) + 1;
  int columns = static_cast<int>(2 * kPlatformTopRadius / kCandidateSpacing) + 1;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      Vec2 p{-kPlatformTopRadius + (i + (j % 2 ? 0.5f : 0.0f)) * kCandidateSpacing,
             -kPlatformTopRadius + j * rowStep};
      // No threshold below asks for more than the hazard clearance.
      float clearance = top_.Clearance(p, kHurdleClearance);
      if (clearance >= kSpawnClearance) candidates_.push_back({p, clearance});
    }
  }
}

PlacedPoints PointPlacer::Place(const PlacementHints& hints) const {
  PlacedPoints out;
  out.envItemPoints = EnvItems(hints.envItemDegrees);
  std::vector<Vec2> items;
  for (const PlatformPoint& p : out.envItemPoints) items.push_back({p.position.x, p.position.y});

  std::vector<Vec2> spawns = Spawns(hints, items);
  std::vector<Vec2> hurdles = Hurdles(hints.hurdleCount, spawns, items);
  std::vector<Vec2> wander = Wander(hints.wanderCount, hurdles, items);

  for (Vec2 p : spawns) out.spawnPoints.push_back(OnTop(p));
  // Hazards stand with their +X pointing away from the centre.
  for (Vec2 p : hurdles) out.hurdlePoints.push_back({OnTop(p), Degrees(p)});
  for (Vec2 p : wander) out.wanderPoints.push_back(OnTop(p));
  return out;
}

float PointPlacer::RimDistance(float radians) const {
  Vec2 direction{std::cos(radians), std::sin(radians)};
  float nearest = std::numeric_limits<float>::max();
  const Polygon& rim = top_.Outline();
  for (size_t i = 0, n = rim.size(); i < n; ++i) {
    Vec2 a = rim[i], b = rim[(i + 1) % n], edge = b - a;
    float denominator = Cross2(direction, edge);
    if (std::fabs(denominator) < 1e-9f) continue;
    float t = Cross2(a, edge) / denominator;       // along the ray
    float s = Cross2(a, direction) / denominator;  // along the edge
    if (t > 0 && s >= 0 && s <= 1) nearest = std::min(nearest, t);
  }
  return nearest;
}

std::vector<PlatformPoint> PointPlacer::EnvItems(const std::vector<float>& degrees) const {
  std::vector<PlatformPoint> out;
  for (float angle : degrees) {
    float radians = angle * kDegToRad;
    float along = RimDistance(radians) - kItemInset;
    Vec2 p{along * std::cos(radians), along * std::sin(radians)};
    Require(top_.Clearance(p) >= kItemClearance,
            "a decorative item at " + std::to_string(angle) + " degrees");
    out.push_back({OnTop(p), angle});
  }
  return out;
}

std::vector<Vec2> PointPlacer::Spawns(const PlacementHints& hints, const std::vector<Vec2>& keepClear) const {
  auto nearestFree = [&](Vec2 target, float clearance, float spacing, const std::vector<Vec2>& taken) {
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates_) {
      if (c.clearance < clearance || NearestDistance(c.position, keepClear) < kItemRoom) continue;
      if (NearestDistance(c.position, taken) < spacing) continue;
      float d = DistanceBetween(c.position, target);
      if (d < bestDistance) best = &c, bestDistance = d;
    }
    Require(best != nullptr, "a spawn point");
    return best->position;
  };

  std::vector<Vec2> spawns{nearestFree(hints.playerStart, kPlayerClearance, 0, {})};
  for (int slot : ArrivalOrder(hints.botCount)) {
    float radians = (hints.botRingStartDeg + 360.0f * slot / hints.botCount) * kDegToRad;
    Vec2 target{hints.botRingRadius * std::cos(radians), hints.botRingRadius * std::sin(radians)};
    spawns.push_back(nearestFree(target, kSpawnClearance, kBotSpacing, spawns));
  }
  return spawns;
}

std::vector<Vec2> PointPlacer::Hurdles(int count, const std::vector<Vec2>& spawns,
                                       const std::vector<Vec2>& items) const {
  std::vector<Vec2> pool;
  for (const Candidate& c : candidates_)
    if (c.clearance >= kHurdleClearance && NearestDistance(c.position, spawns) >= kHurdleToSpawn &&
        NearestDistance(c.position, items) >= kHurdleClearance)
      pool.push_back(c.position);
  // Hazards keep clear of each other as well as of the spawns.
  std::vector<Vec2> hurdles = SpreadOut(pool, spawns, count, kHurdleSpacing);
  Require(static_cast<int>(hurdles.size()) == count,
          std::to_string(count) + " hazard points (found " + std::to_string(hurdles.size()) + ")");
  return hurdles;
}

std::vector<Vec2> PointPlacer::Wander(int count, const std::vector<Vec2>& hurdles,
                                      const std::vector<Vec2>& items) const {
  std::vector<Vec2> pool;
  for (const Candidate& c : candidates_)
    if (c.clearance >= kWanderClearance && NearestDistance(c.position, hurdles) >= kWanderToHurdle &&
        NearestDistance(c.position, items) >= kItemRoom)
      pool.push_back(c.position);
  std::vector<Vec2> seeds = hurdles;
  seeds.insert(seeds.end(), items.begin(), items.end());
  std::vector<Vec2> wander = SpreadOut(pool, seeds, count, kSpawnSpacing);
  Require(static_cast<int>(wander.size()) == count,
          std::to_string(count) + " wander points (found " + std::to_string(wander.size()) + ")");
  return wander;
}

}  // namespace sf
