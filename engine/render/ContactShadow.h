// ContactShadow: a soft round shadow on the ground under its node (a spinner
// on the platform). It lies flat at `groundHeight`, is widest when the node
// touches the ground and fades out as the node rises to `fadeHeight` above it
// or drops below it (a spinner falling off the platform casts none).
#pragma once

#include "engine/core/Behaviour.h"

namespace sf {

class ContactShadow : public Behaviour {
 public:
  float radius = 0.8f;        ///< world units at full size (the node's scale multiplies it)
  float groundHeight = 0.0f;  ///< world height of the surface the shadow lies on
  float fadeHeight = 3.0f;
};

}  // namespace sf
