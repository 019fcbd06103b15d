// FlagSprites: the flag set bot name labels show in front of a name with
// <sprite=N>: 25 simplified but recognisable flags of 64 x 44 pixels with
// soft rounded corners and a thin dark border, in the order of kFlagCodes
// (the order the flag weights of the remote configuration name them in).
// Built once, on first use, and shared.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/Image.h"

namespace sf {

inline constexpr int kFlagWidth = 64;
inline constexpr int kFlagHeight = 44;
inline constexpr std::array<std::string_view, 25> kFlagCodes{
    "US", "UK", "AE", "CH", "ES", "CA", "BR", "BE", "AT", "AU", "KR", "AR", "PL",
    "MX", "JP", "ZA", "AL", "IT", "IN", "FR", "RU", "WL", "EU", "CN", "PH"};

/// The flag set: sprite N is the flag of kFlagCodes[N].
SpriteSetPtr FlagSprites();

}  // namespace sf
