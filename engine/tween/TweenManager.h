// Makes and runs every tween of the app. The app calls Update(scaledDt,
// unscaledDt) once per frame, after LateUpdate; each tween advances by the
// scaled delta, or the unscaled one when it ignores the time scale, so at
// time scale 0 only the latter move. New tweens take the manager's defaults
// at creation: the ease (OutQuad unless changed) and whether to ignore the
// time scale (off unless changed; menus switch it on while they build their
// tweens). A tween made during an update (from a callback) first moves on the
// next update; callbacks may make, kill and complete tweens freely. Tweens do
// not know the scene graph: they read and write through getter and setter
// functions, and a link function tells them when their object is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceRef.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenTraits.h"
#include "engine/tween/ValueTween.h"

namespace sf {

class TweenManager {
 public:
  TweenManager();
  /// Drops every tween without firing callbacks (their objects may be gone too).
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Animates the value behind getter/setter to `end` over `duration` seconds.
  template <Tweenable T>
  TweenRef To(std::type_identity_t<std::function<T()>> getter,
              std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    if (!CheckAccess(getter != nullptr, setter != nullptr, "To")) return {};
    return Add(std::make_shared<ValueTween<T>>(this, std::move(getter), std::move(setter), std::move(end),
                                               duration, defaultEase_, defaultIgnoreTimeScale_));
  }

  /// An empty sequence to lay out with Append, Join, Insert and callbacks.
  SequenceRef Sequence();

  /// Shakes the position behind getter/setter around its start for `duration`
  /// seconds: `strength` bounds each axis, `vibrato` hops per second,
  /// `randomness` degrees each hop may turn from straight back, `fadeOut`
  /// shrinks the hops to nothing; it ends exactly at the start.
  TweenRef ShakePosition(Random& random, std::function<Vec3()> getter,
                         std::function<void(const Vec3&)> setter, float duration, Vec3 strength,
                         int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

  /// Advances every playing tween: by scaledDt, or unscaledDt for those that ignore the time scale.
  void Update(float scaledDt, float unscaledDt);

  /// Kills every tween carrying `target`, inside sequences too; returns how many.
  int KillTarget(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  /// Tweens and sequences playing or waiting at the top level (children of sequences not counted).
  size_t ActiveCount() const;

  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease DefaultEase() const { return defaultEase_; }
  /// Whether tweens made from now on ignore the time scale.
  void SetDefaultIgnoreTimeScale(bool ignore) { defaultIgnoreTimeScale_ = ignore; }
  bool DefaultIgnoreTimeScale() const { return defaultIgnoreTimeScale_; }

 private:
  static bool CheckAccess(bool hasGetter, bool hasSetter, const char* what);
  TweenRef Add(std::shared_ptr<Tween> tween);
  /// Drops ended tweens and those handed to a sequence; only at the end of
  /// Update, so no loop over the list ever sees it shrink.
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  bool defaultIgnoreTimeScale_ = false;
  bool updating_ = false;
};

}  // namespace sf
