/*
 * Checks a mesh source and its build settings in three stages and returns the first problem as
 * text, or an empty string when none is found. The settings come first, then the triangles and
 * points, then the size of the grid they would need. Each stage relies on the ones before it, so
 * their order matters.
 */
#include "engine/nav/NavBuildCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsPositive(float v) { return std::isfinite(v) && v > 0; }

bool IsNonNegative(float v) { return std::isfinite(v) && v >= 0; }

std::string SettingsProblem(const NavBuildSettings& s) {
  if (!IsPositive(s.cellSize) || !IsPositive(s.cellHeight))
    return fmt::format("cell size {} and cell height {} must both be above zero", s.cellSize, s.cellHeight);
  if (!IsNonNegative(s.agentRadius) || !IsPositive(s.agentHeight) || !IsNonNegative(s.agentMaxClimb))
    return fmt::format("agent radius {}, height {} and climb {} must not be negative (height above zero)",
                       s.agentRadius, s.agentHeight, s.agentMaxClimb);
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(s.agentMaxSlope > 0 && s.agentMaxSlope < 90))
    return fmt::format("agent slope {} must lie between 0 and 90 degrees", s.agentMaxSlope);
  if (!IsNonNegative(s.snapRadius) || !IsNonNegative(s.snapHeight))
    return fmt::format("snap radius {} and height {} must not be negative", s.snapRadius, s.snapHeight);
  return {};
}

std::string SourceProblem(const NavMeshSource& source) {
  if (source.indices.empty()) return "it has no triangles";
  if (source.indices.size() % 3 != 0)
    return fmt::format("{} indices do not make whole triangles", source.indices.size());
  const auto count = static_cast<long long>(source.vertices.size());
  for (size_t i = 0; i < source.indices.size(); ++i) {
    if (source.indices[i] < 0 || source.indices[i] >= count)
      return fmt::format("index {} (at {}) is outside the {} vertices", source.indices[i], i, count);
  }
  // Points that no triangle uses are checked as well, because GridProblem measures its bounds over
  // every vertex.
  for (size_t i = 0; i < source.vertices.size(); ++i) {
    if (!IsFinite(source.vertices[i])) return fmt::format("vertex {} is not a finite point", i);
  }
  return {};
}

std::string GridProblem(const NavMeshSource& source, const NavBuildSettings& s) {
  // front() needs at least one vertex; SourceProblem ensures it, since an index can only be in
  // range when vertices exist.
  Vec3 lo = source.vertices.front(), hi = lo;
  for (Vec3 v : source.vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // Rounded as the voxel grid rounds its size.
  const double cellsX = std::floor((double(hi.x) - lo.x) / s.cellSize + 0.5);
  // A side of 1 with cells of 0.0075 is 133.3 cells and rounds to 133; a side of 0.4 cells rounds
  // to 0 and is refused below. The counts stay in double, so a huge shape cannot overflow an int
  // before the limit is tested.
  const double cellsZ = std::floor((double(hi.z) - lo.z) / s.cellSize + 0.5);
  if (cellsX < 1 || cellsZ < 1)
    return fmt::format("nothing is walkable: the shape is less than one cell of size {} across", s.cellSize);
  if (cellsX > NavBuildCheck::kMaxGridCells || cellsZ > NavBuildCheck::kMaxGridCells)
    return fmt::format("a grid of {} x {} cells of size {} is wider than {} cells (wrong units?)", cellsX,
                       cellsZ, s.cellSize, NavBuildCheck::kMaxGridCells);
  return {};
}

}  // namespace

std::string NavBuildCheck::FindProblem(const NavMeshSource& source, const NavBuildSettings& settings) {
  // GridProblem divides by the cell size, so the settings must have passed before it runs.
  if (std::string problem = SettingsProblem(settings); !problem.empty()) return problem;
  if (std::string problem = SourceProblem(source); !problem.empty()) return problem;
  return GridProblem(source, settings);
}

}  // namespace sf
