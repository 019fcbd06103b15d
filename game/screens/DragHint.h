// DragHint: the first match teaches steering. On mission 1, while the match
// is on (the Start state) and the player has never steered by dragging, a
// finger sweeps left and right under "DRAG TO STEER"; it fades out at the
// first drag (the steering finger moving, as the world's SteeringDrags tells)
// and at the end of play. A drag during play on any mission is saved as
// learnt ("DragLearnt"), and a player who has learnt never sees the hint
// again. The hint's node sits on this one's node, which stays active so the
// behaviour keeps listening while the hint is hidden.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class CanvasGroup;
class RectTransform;

class DragHint final : public Behaviour {
 public:
  /// The mission that teaches the drag.
  static constexpr int kTeachingMission = 1;
  /// Seconds of one sweep of the finger, left to right and back.
  static constexpr float kSweepSeconds = 1.6f;
  /// How far the finger travels each side of its place, in canvas units.
  static constexpr float kSweepReach = 150;
  /// Seconds the hint takes to fade fully in or out.
  static constexpr float kFadeSeconds = 0.2f;

  // Set by the scene.
  Handle<CanvasGroup> hint;      ///< the hint's group: the finger, its track and the text
  Handle<RectTransform> finger;  ///< sweeps about its place

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FingerMoved();
  bool Wanted() const;
  /// Puts the finger where the sweep is after `sweepTime_`.
  void PlaceFinger();

  bool learnt_ = false;
  bool listening_ = false;
  float alpha_ = 0;
  float sweepTime_ = 0;
  float fingerHomeX_ = 0;
};

}  // namespace sf
