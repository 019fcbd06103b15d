// TrailRenderer: a ribbon left behind a moving node, fading from its start
// colour to its end colour over `time` seconds of its length. The ribbon
// turns its face to the camera and narrows from startWidth at the node to
// endWidth at its tail. A point is laid down each time the node has moved
// minVertexDistance; while not emitting no new points come and the ribbon
// shrinks away as its points age.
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
  float minVertexDistance = 0.1f;  ///< world units between the ribbon's points
  bool additive = false;           ///< glowing (added to what is behind) instead of alpha blended
};

}  // namespace sf
