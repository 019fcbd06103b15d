// SeaLevel: the world height of the water's surface around the platform
// (whose top is at height 0). The water, the splashes and the items that
// float around the platform all sit on it.
#pragma once

namespace sf {

inline constexpr float kSeaLevel = -3.2f;

}  // namespace sf
