// A tween of one value reached through a getter and a setter, so it needs no
// knowledge of what owns the value (a node, a UI element, a camera). The start
// is read when playback begins; From() instead jumps to the given value at
// once and animates back to the value the getter had at that moment. The
// last step of a round writes the end (or, on a yoyo's way back, the start)
// exactly as given, never a blend that drifted.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTraits.h"

namespace sf {

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(const TweenManager* owner, Getter getter, Setter setter, T end, float duration, Ease ease,
             bool ignoreTimeScale)
      : Tween(owner, duration, ease, ignoreTimeScale),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        given_(end),
        current_(end),
        start_(end),
        end_(std::move(end)) {}

 protected:
  void Begin() override {
    if (from_) {
      start_ = FromValue();
      end_ = current_;
    } else {
      start_ = getter_();
      end_ = relative() ? OffsetOf(start_) : given_;
    }
  }

  void Seek(const TweenSpan& span) override {
    if (span.fraction <= 0.0f) {
      setter_(start_);
    } else if (span.fraction >= 1.0f) {
      setter_(end_);
    } else {
      setter_(TweenTraits<T>::Lerp(start_, end_, EaseValue(ease(), span.fraction)));
    }
  }

  void MakeFrom() override {
    if (!LinkAlive()) return;  // the object is gone: leave it alone
    from_ = true;
    current_ = getter_();
    setter_(FromValue());
  }

  bool AcceptsRelative() const override { return RelativeTweenable<T>; }

  void RelativeChanged() override {
    if (from_ && LinkAlive()) setter_(FromValue());
  }

  const char* KindName() const override { return "tween"; }

 private:
  T FromValue() const { return relative() ? OffsetOf(current_) : given_; }

  T OffsetOf(const T& base) const {
    if constexpr (RelativeTweenable<T>) {
      return TweenTraits<T>::Offset(base, given_);
    } else {
      return given_;  // never reached: SetRelative is refused for such types
    }
  }

  Getter getter_;
  Setter setter_;
  T given_;    // the value passed when the tween was made
  T current_;  // with From(): the value the getter had at that moment
  T start_;
  T end_;
  bool from_ = false;
};

}  // namespace sf
