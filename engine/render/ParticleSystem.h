// ParticleSystem: a burst or stream of small sprites (fire trails, splashes,
// explosions). The game plays and stops it and sets its start colour; the
// renderer simulates and draws the particles while it plays.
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

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Awake() override { playing_ = playOnAwake; }

 private:
  bool playing_ = false;
};

}  // namespace sf
