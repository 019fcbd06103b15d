// ParticleSystem: a burst or stream of small sprites (fire trails, splashes,
// explosions). The game plays and stops it and sets its start colour; the
// renderer simulates and draws the particles while it plays. Each play runs
// `duration` seconds of game time (again and again when looping): a burst of
// `burstCount` at its start, then `emissionRate` per second. Particles leave
// from a ball of `shapeRadius` around the node, within `coneAngle` degrees of
// the node's up, and live `startLifetime` seconds, shrinking to
// `endSizeScale` of their size and taking on `endColorTint` (a factor on the
// start colour; the default fades them out). Stop ends the emission and lets
// the particles alive finish; a play that is not looping stops by itself once
// its last particle has died, so IsPlaying() turns false and Play starts anew.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace sf {

class ParticleSystem : public Behaviour {
 public:
  Color startColor = Color::White();
  float duration = 1.0f;  ///< seconds of emission per play
  bool loop = false;
  bool playOnAwake = false;
  float emissionRate = 30;  ///< particles per second
  float startSize = 0.3f;
  float startSpeed = 2.0f;
  float startLifetime = 0.6f;
  int burstCount = 0;              ///< particles at once when a play (or a loop) begins
  float speedRandomness = 0.3f;    ///< each particle's speed varies by up to this share either way
  float shapeRadius = 0.1f;        ///< world units (the node's scale multiplies it)
  float coneAngle = 180;           ///< degrees from the node's up; 180 sends particles every way
  float gravity = 0;               ///< downward acceleration, world units per second squared
  float endSizeScale = 0.3f;       ///< size at death as a share of the start size
  Color endColorTint{1, 1, 1, 0};  ///< colour at death = start colour times this
  bool worldSpace = true;          ///< particles stay where they were emitted; false: they follow the node
  bool additive = false;           ///< glowing (added to what is behind) instead of alpha blended
  int maxParticles = 1000;         ///< alive at once

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Awake() override { playing_ = playOnAwake; }

 private:
  bool playing_ = false;
};

}  // namespace sf
