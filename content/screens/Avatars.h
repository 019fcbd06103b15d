// Avatars: the player pictures of the simulated lobby, made by code: round
// badges, each a friendly face (skin tone, eyes with a sparkle, a smile,
// rosy cheeks, one of a few hair styles) on a coloured disc with its own
// pattern (stripes, dots or rings), kAvatarSize pixels square on a
// transparent ground. The pictures are fixed: avatar N always looks the same,
// and no two of the set share both colour and pattern. Built once, on first
// use, and shared.
#pragma once

#include "engine/render/Image.h"

namespace sf {

inline constexpr int kAvatarCount = 12;
inline constexpr int kAvatarSize = 128;

/// The lobby's pictures: sprite N is avatar N, for N in [0, kAvatarCount).
SpriteSetPtr AvatarSprites();

}  // namespace sf
