// SkinMeshes: the twelve spinning tops the player and the bots ride, one
// silhouette each (a classic top, a bladed one, a saucer, a tiered twister,
// a star, a buzzsaw, a hornet, a turbine, an urchin, a haloed one, a blossom
// and a heavy titan). Every model has three material slots that follow the
// skin palettes: slot 0 the palette's main colour on the body, which is the
// largest area the camera sees; slot 1 its accent on blades, rings and fins;
// slot 2 its light trim on the tip, caps and studs. Models stand upright
// (+Y) with the tip touching y = 0 on the axis, about 0.5-0.6 across the
// widest reach from the axis and 0.5-0.7 tall. The same skin always gives
// the same model.
#pragma once

#include <string_view>

#include "engine/render/Mesh.h"

namespace sf {

inline constexpr int kSkinCount = 12;

/// The skin's name as the game shows it ("Classic", "Blade", ...); "" for a skin out of range.
std::string_view SkinName(int skin);
/// The upright model of skin `skin` (0 .. kSkinCount - 1; others give an empty mesh).
Mesh BuildSkinMesh(int skin);

}  // namespace sf
