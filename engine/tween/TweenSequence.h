// A timeline of tweens, pauses and callbacks that plays as one tween: it can
// be delayed, looped (restart or yoyo), paused, completed and killed like any
// other. Its children give up their own clock: the sequence decides when each
// one starts (Append after everything so far, Join alongside the previous
// tween, Insert at a time) and moves them; a child still reads its start when
// its slot is reached, so an appended move continues from where the last one
// ended. A callback fires when the playhead passes its time, in either
// direction on a yoyo. Children can only be added before the sequence first
// updates, and only tweens that have not started and belong to no other
// sequence; refused additions log a warning. Killing a child (directly or by
// target) stops only that child; killing the sequence ends all of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace sf {

class TweenSequence final : public Tween {
 public:
  TweenSequence(const TweenManager* owner, bool ignoreTimeScale);

  /// Adds a tween after everything placed so far.
  bool Append(const std::shared_ptr<Tween>& child);
  /// Adds a tween at the start time of the previously placed tween.
  bool Join(const std::shared_ptr<Tween>& child);
  /// Adds a tween at `atTime` seconds from the sequence's start.
  bool Insert(float atTime, const std::shared_ptr<Tween>& child);
  /// Lengthens the sequence by a pause of `seconds`.
  bool AppendInterval(float seconds);
  bool AppendCallback(Callback fn);
  bool InsertCallback(float atTime, Callback fn);

 protected:
  void Begin() override {}
  void Seek(const TweenSpan& span) override;
  void Jump(double contentTime) override;
  bool UsesEase() const override { return false; }
  void Ended(bool silent) override;
  int KillNested(const void* target, bool complete) override;
  const char* KindName() const override { return "sequence"; }

 private:
  struct Element {
    double at = 0;
    std::shared_ptr<Tween> tween;  // null for a callback
    Callback callback;
  };

  bool CanEdit(const char* what) const;
  /// Checks a child may join and takes over its clock.
  bool Adopt(const std::shared_ptr<Tween>& child, const char* what);
  /// Places an element after those that start no later, keeping start order.
  void Place(Element element, double end);

  std::vector<Element> elements_;
  double lastTweenAt_ = 0;
};

}  // namespace sf
