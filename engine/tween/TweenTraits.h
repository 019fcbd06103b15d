// What a value needs to be tweened. TweenTraits<T>::Lerp(a, b, t) blends two
// values (t may leave [0, 1] for overshooting easings); the default finds a
// free Lerp(a, b, t) for T by argument-dependent lookup (and sf::Lerp for
// float and Vec3), so a type with its own Lerp needs nothing more.
// TweenTraits<T>::Offset(base, by) is optional: it gives relative end values
// ("move by") and defaults to base + by where T has such an operator.
// Specialise TweenTraits for a type whose blend is not a plain Lerp.
// Out of the box: float, int (rounded), Vec2, Vec3 and Quat (Slerp; relative
// means a further rotation in the start's own frame).
#pragma once

#include <cmath>
#include <concepts>

#include "engine/core/Math.h"

namespace sf {

namespace tween_detail {

template <class T>
concept HasLerp = requires(const T& a, float t) {
  { Lerp(a, a, t) } -> std::convertible_to<T>;
};

template <class T>
concept HasPlus = requires(const T& a) {
  { a + a } -> std::convertible_to<T>;
};

template <HasLerp T>
T LerpByLookup(const T& a, const T& b, float t) {
  return Lerp(a, b, t);
}

}  // namespace tween_detail

template <class T>
struct TweenTraits {
  static T Lerp(const T& a, const T& b, float t) requires tween_detail::HasLerp<T> {
    return tween_detail::LerpByLookup(a, b, t);
  }
  static T Offset(const T& base, const T& by) requires tween_detail::HasPlus<T> { return base + by; }
};

template <>
struct TweenTraits<int> {
  // Counters show whole numbers: round to the nearest instead of cutting off.
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
  }
  static int Offset(int base, int by) { return base + by; }
};

template <>
struct TweenTraits<Vec2> {
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static Vec2 Offset(Vec2 base, Vec2 by) { return base + by; }
};

template <>
struct TweenTraits<Quat> {
  static Quat Lerp(Quat a, Quat b, float t) { return Slerp(a, b, t); }
  static Quat Offset(Quat base, Quat by) { return base * by; }
};

/// A type the tween manager can animate: TweenTraits<T> knows how to blend it.
template <class T>
concept Tweenable = std::copyable<T> && requires(const T& a, float t) {
  { TweenTraits<T>::Lerp(a, a, t) } -> std::convertible_to<T>;
};

/// A Tweenable type that also supports relative end values.
template <class T>
concept RelativeTweenable = Tweenable<T> && requires(const T& a) {
  { TweenTraits<T>::Offset(a, a) } -> std::convertible_to<T>;
};

}  // namespace sf
