// PlatformShapes: the game's thirteen arena shapes in play order — one per
// mission, then the cycle starts again. Each is round, different from the
// others and fully drivable: one connected top from every spawn point to every
// other, with room for a spinner in every passage. Built once, on first use.
#pragma once

#include <string>
#include <vector>

#include "content/arena/PlatformShape.h"

namespace sf {

const std::vector<PlatformShape>& PlatformShapes();
/// How many shapes there are, without building any.
size_t PlatformShapeCount();
/// The unique key of shape `index` (< PlatformShapeCount()), without building it.
std::string PlatformShapeKey(size_t index);
/// Shape `index` (< PlatformShapeCount()), built the first time it is asked for; the
/// reference stays valid for the whole run.
const PlatformShape& PlatformShapeAt(size_t index);

}  // namespace sf
