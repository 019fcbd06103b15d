// PlayerMarker: the ring on the ground under the player's spinner, so the
// player always knows which spinner is theirs. Each frame, once the physics
// has moved the spinner, it lays its node flat on the platform top right
// under the spinner: it goes where the spinner goes and grows with it, but
// never turns, spins or leans with it. The ring shows only while the spinner
// is in play: a fall or a blast takes it away, a revive brings it back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace sf {

class PlayerScript;

class PlayerMarker final : public Behaviour {
 public:
  float groundHeight = 0;  ///< world height of the platform top
  float lift = 0.02f;      ///< above it, so the ring never fights the surface it lies on
  Handle<MeshRenderer> ring;

  /// The ring is on screen (the spinner is in play).
  bool Showing() const;

  void Awake() override;
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
  Handle<PlayerScript> player_;
};

}  // namespace sf
