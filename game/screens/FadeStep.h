// FadeStep: one frame of a fade that follows whether something should show:
// the alpha moves towards 1 (shown) or 0 by `step`, and never past it.
#pragma once

#include <algorithm>

namespace sf {

inline float FadeStep(float alpha, bool shown, float step) {
  return shown ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step);
}

}  // namespace sf
