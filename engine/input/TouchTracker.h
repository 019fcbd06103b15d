// The fingers on the screen, frame by frame. Applies touch events in order
// and answers with the list of reported touches, oldest finger first.
//
// Promises:
// - Every touch is reported with phase Began in its first frame, whatever else
//   happens to it in that frame. A finger that goes down and lifts (or is
//   canceled) inside one frame shows Began this frame and Ended (Canceled) the
//   next, so a reader that treats "began" as a press and "ended" as a release
//   sees both. Later events for a finger whose events are held back wait too,
//   so a finger's events are always applied in the order they arrived.
// - A finished touch (Ended/Canceled) is reported for exactly one frame.
// - With multi-touch off only one finger is reported: a finger that goes down
//   while another is reported is ignored until it lifts; one that goes down in
//   the frame the reported finger lifts starts in the next frame.
// - Events for fingers that are not down (a lost Began, an ignored finger)
//   are dropped.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sf {

class TouchTracker {
 public:
  /// Drops last frame's finished touches, resets phases and deltas, then
  /// applies the events held back from last frame.
  void BeginFrame();
  /// Applies one touch event (other event types are ignored).
  void Apply(const InputEvent& event);
  /// Cancels every finger that is down or still has events waiting.
  void CancelAll();

  /// Off: only the first finger down is reported. Turning it off while several
  /// fingers are reported keeps the first and ignores the rest until they lift.
  void SetMultiTouchEnabled(bool enabled);
  bool MultiTouchEnabled() const { return multiTouch_; }

  std::size_t Count() const { return touches_.size(); }
  /// The i-th reported touch; out of range gives an empty Touch (fingerId -1, Canceled).
  Touch Get(std::size_t i) const;

 private:
  struct Tracked {
    Touch touch;
    Vec2 frameStart;  // position at the start of this frame, for deltaPosition
  };

  Tracked* Find(std::int64_t finger);
  bool HasWaitingEvents(std::int64_t finger) const;
  void StopIgnoring(std::int64_t finger);
  bool AnyUnfinished() const;

  void Begin(const InputEvent& event);
  void Move(Tracked& tracked, Vec2 position);
  void Finish(Tracked& tracked, const InputEvent& event);

  std::vector<Tracked> touches_;
  std::vector<InputEvent> waiting_;    // held back for the next frame, in arrival order
  std::vector<std::int64_t> ignored_;  // fingers down but not reported (multi-touch off)
  bool multiTouch_ = true;
};

}  // namespace sf
