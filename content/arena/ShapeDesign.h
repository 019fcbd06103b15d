// ShapeDesign: what a level designer writes down for one arena shape — its
// name and key, the rim and hole outlines, and hints for where the spawn,
// hazard, wander and decorative points go. PlatformShapeBuilder turns it into
// the full PlatformShape.
#pragma once

#include <string>
#include <vector>

#include "content/arena/PointPlacer.h"
#include "content/arena/Polygon2D.h"

namespace sf {

struct ShapeDesign {
  std::string name;
  std::string key;
  Polygon outline;
  std::vector<Polygon> holes;
  PlacementHints points;
};

}  // namespace sf
