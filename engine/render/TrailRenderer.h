// TrailRenderer: a ribbon left behind a moving node, fading from its start
// colour to its end colour over `time` seconds of its length.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace sf {

class TrailRenderer : public Behaviour {
 public:
  Color startColor = Color::White();
  Color endColor = Color::Clear();
  float time = 0.35f;       ///< seconds a point of the ribbon lives
  float startWidth = 0.6f;  ///< world units
  float endWidth = 0.0f;
  bool emitting = true;
};

}  // namespace sf
