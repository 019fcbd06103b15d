#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace sf {

void TouchTracker::BeginFrame() {
  std::erase_if(touches_, [](const Tracked& t) { return IsFinished(t.touch.phase); });
  for (Tracked& t : touches_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
    t.frameStart = t.touch.position;
  }
  // Applying may hold some of these back again (one step per frame).
  std::vector<InputEvent> carried = std::exchange(waiting_, {});
  for (const InputEvent& e : carried) Apply(e);
}

void TouchTracker::Apply(const InputEvent& event) {
  if (!event.IsTouch()) return;
  if (HasWaitingEvents(event.fingerId)) {
    waiting_.push_back(event);
    return;
  }
  Tracked* tracked = Find(event.fingerId);
  switch (event.type) {
    case InputEventType::TouchBegan:
      if (!tracked) {
        Begin(event);
      } else if (IsFinished(tracked->touch.phase)) {
        waiting_.push_back(event);  // the same finger again: its new touch starts next frame
      } else {
        Move(*tracked, event.position);  // a repeated Began for a finger that is down
      }
      return;
    case InputEventType::TouchMoved:
      if (tracked && !IsFinished(tracked->touch.phase)) Move(*tracked, event.position);
      return;
    case InputEventType::TouchEnded:
    case InputEventType::TouchCanceled:
      if (!tracked) {
        StopIgnoring(event.fingerId);
      } else if (tracked->touch.phase == TouchPhase::Began) {
        waiting_.push_back(event);  // keep the Began visible for this whole frame
      } else if (!IsFinished(tracked->touch.phase)) {
        Finish(*tracked, event);
      }
      return;
    default:
      return;
  }
}

void TouchTracker::CancelAll() {
  std::vector<InputEvent> cancels;
  for (const Tracked& t : touches_) {
    if (!IsFinished(t.touch.phase) || HasWaitingEvents(t.touch.fingerId))
      cancels.push_back(InputEvent::TouchCanceled(t.touch.fingerId, t.touch.position));
  }
  // Fingers that only have events waiting (not reported yet): cancel where they were last.
  for (auto w = waiting_.rbegin(); w != waiting_.rend(); ++w) {
    bool listed = std::any_of(cancels.begin(), cancels.end(),
                              [&](const InputEvent& c) { return c.fingerId == w->fingerId; });
    if (!listed && !Find(w->fingerId)) cancels.push_back(InputEvent::TouchCanceled(w->fingerId, w->position));
  }
  for (const InputEvent& c : cancels) Apply(c);
  ignored_.clear();  // their lifts may never arrive after a focus loss
}

void TouchTracker::SetMultiTouchEnabled(bool enabled) {
  multiTouch_ = enabled;
  if (enabled || touches_.size() <= 1) return;
  for (auto it = touches_.begin() + 1; it != touches_.end(); ++it) {
    if (!IsFinished(it->touch.phase)) ignored_.push_back(it->touch.fingerId);
  }
  touches_.erase(touches_.begin() + 1, touches_.end());
}

Touch TouchTracker::Get(std::size_t i) const { return i < touches_.size() ? touches_[i].touch : Touch{}; }

TouchTracker::Tracked* TouchTracker::Find(std::int64_t finger) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Tracked& t) { return t.touch.fingerId == finger; });
  return it == touches_.end() ? nullptr : &*it;
}

bool TouchTracker::HasWaitingEvents(std::int64_t finger) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [&](const InputEvent& e) { return e.fingerId == finger; });
}

void TouchTracker::StopIgnoring(std::int64_t finger) { std::erase(ignored_, finger); }

bool TouchTracker::AnyUnfinished() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Tracked& t) { return !IsFinished(t.touch.phase); });
}

void TouchTracker::Begin(const InputEvent& event) {
  if (!multiTouch_) {
    // A Began for a finger we were ignoring means its lift was lost; it is a new touch.
    StopIgnoring(event.fingerId);
    if (AnyUnfinished()) {
      ignored_.push_back(event.fingerId);
      return;
    }
    if (!touches_.empty()) {
      waiting_.push_back(event);  // the reported finger lifted this frame
      return;
    }
  }
  Tracked t;
  t.touch = {event.fingerId, event.position, {}, TouchPhase::Began};
  t.frameStart = event.position;
  touches_.push_back(t);
}

void TouchTracker::Move(Tracked& tracked, Vec2 position) {
  Touch& touch = tracked.touch;
  touch.position = position;
  if (touch.phase == TouchPhase::Began) return;  // Began wins for the whole first frame
  touch.deltaPosition = position - tracked.frameStart;
  touch.phase = position == tracked.frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
}

void TouchTracker::Finish(Tracked& tracked, const InputEvent& event) {
  Touch& touch = tracked.touch;
  touch.position = event.position;
  touch.deltaPosition = event.position - tracked.frameStart;
  touch.phase = event.type == InputEventType::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
}

}  // namespace sf
