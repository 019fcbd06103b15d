/*
 * Blends colour, tint and group alpha; only the alpha is clamped.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Math.h"

namespace sf {

Color UiGraphic::DrawColor(float groupAlpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, Clamp01(color.a * tint.a * groupAlpha)};
}

}  // namespace sf
