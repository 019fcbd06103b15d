// LightingGlsl: the game's light as shader code, shared by the shaders of
// lit surfaces (meshes, water) so they all sit in the same light: a sun with
// wrapped Lambert (soft, no hard terminator), a sky/ground hemisphere
// ambient, a Blinn-Phong highlight that sharpens with smoothness, a faint rim
// from the sky, and distance fog into the clear colour. Colours come out as
// the game gave them on a surface that faces the sun: there is no gamma step.
// Needs FrameUniforms::kGlsl declared before it.
#pragma once

namespace sf {

extern const char* const kLightingGlsl;

}  // namespace sf
