// Value tweens: where they are over time, how they start, end and loop, and
// which clock drives them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace sf::test {
namespace {

using ValueTweens = TweenFixture;

TEST_F(ValueTweens, FollowsItsCurveAndLandsExactlyOnTheEnd) {
  // Sixty-fps frames never add up to exactly 0.4 s; the end must still be exact.
  value = 0.1f;
  // The run of 0.4 s is split in two. Twelve frames make 0.2 s, half way, so the value is 0.1 +
  // 0.6 / 2 = 0.4. Thirteen more make 25 frames, about 0.417 s; 24 would be 0.4 s on paper, but
  // rounding could leave them a hair short.
  int completes = 0;
  TweenRef t = FloatTo(0.7f, 0.4f).OnComplete([&] { ++completes; });
  Frames(12, 1.0f / 60.0f);
  EXPECT_NEAR(value, 0.4f, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  Frames(13, 1.0f / 60.0f);
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
  // Frames after the end must not fire the callback again.
  Frames(5, 1.0f / 60.0f);
  EXPECT_EQ(completes, 1);
}

// One step of 30 s on a 1 s tween must not carry the linear curve on to 150; it stops at 5,
// completes once and leaves the manager empty.
TEST_F(ValueTweens, OvershootingTheEndInOneUpdateClampsAndCompletes) {
  int completes = 0;
  FloatTo(5.0f, 1.0f).OnComplete([&] { ++completes; });
  tweens.Update(30.0f, 30.0f);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, ZeroDurationCompletesOnTheNextUpdate) {
  int completes = 0;
  // Creating the tween writes nothing, even with no time to wait. The end value and the callback
  // come with the next Update, which needs no time to pass.
  TweenRef t = FloatTo(3.0f, 0.0f).OnComplete([&] { ++completes; });
  EXPECT_EQ(value, 0.0f);
  tweens.Update(0.0f, 0.0f);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ValueTweens, UsesTheManagersDefaultEaseUnlessTold) {
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
  // Calls To directly because FloatTo sets a linear ease, which would hide the default. At half
  // time OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InQuad below gives 0.5 * 0.5 = 0.25.
  tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 0.75f, 1e-5f);

  tweens.SetDefaultEase(Ease::InQuad);
  float other = 0.0f;
  tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(other, 0.25f, 1e-5f);
}

TEST_F(ValueTweens, ReadsItsStartWhenTheDelayIsOver) {
  int starts = 0;
  FloatTo(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(writes, 0);  // untouched while waiting
  value = 4.0f;          // something else moves the value during the delay
  // This update uses up exactly the 0.5 s delay, so the tween starts at position 0 and writes back
  // the 4 it has just read. Half a second later it is at 4 + 6 * 0.5 = 7; a start read at creation
  // would give 5.
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(value, 4.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 7.0f, 1e-5f);
}

TEST_F(ValueTweens, TimeLeftOverFromTheDelayCounts) {
  FloatTo(10.0f, 1.0f).SetDelay(0.5f);
  // Of the 0.75 s, 0.5 s goes to the delay and the remaining 0.25 s is played in the same update,
  // giving 2.5.
  tweens.Update(0.75f, 0.75f);
  EXPECT_NEAR(value, 2.5f, 1e-5f);
}

TEST_F(ValueTweens, ScaledTweensStandStillAtTimeScaleZeroIgnoringOnesRun) {
  float real = 0.0f;
  FloatTo(1.0f, 1.0f);
  tweens.To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // The first argument of Update drives scaled tweens and the second drives those that ignore the
  // time scale. Thirty frames with a zero first argument move only `real`; the later update swaps
  // the roles and moves only `value`.
  for (int i = 0; i < 30; ++i) tweens.Update(0.0f, 1.0f / 60.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  tweens.Update(0.25f, 0.0f);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(ValueTweens, GlobalDefaultAppliesToTweensMadeWhileItIsOn) {
  EXPECT_FALSE(tweens.DefaultIgnoreTimeScale());
  float before = 0.0f, during = 0.0f, after = 0.0f, overridden = 0.0f;
  // The accessors capture `v` by reference. As `v` is itself a reference, they reach the caller's
  // float and stay valid after `make` returns, for as long as that float lives.
  auto make = [&](float& v) {
    return tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
  };
  make(before);
  tweens.SetDefaultIgnoreTimeScale(true);  // the countdown's menu tweens
  make(during);
  // An explicit SetUpdate wins over the default that was on when the tween was made. Switching the
  // default off again leaves `during` as it was, so the default is taken at creation and not
  // looked up on each update.
  make(overridden).SetUpdate(false);
  tweens.SetDefaultIgnoreTimeScale(false);
  make(after);
  tweens.Update(0.0f, 0.5f);
  EXPECT_EQ(before, 0.0f);
  EXPECT_NEAR(during, 0.5f, 1e-5f);
  EXPECT_EQ(overridden, 0.0f);
  EXPECT_EQ(after, 0.0f);
}

TEST_F(ValueTweens, RelativeEndIsAnOffsetFromTheStart) {
  value = 3.0f;
  FloatTo(2.0f, 1.0f).SetRelative();
  Frames(2, 0.5f);
  EXPECT_EQ(value, 5.0f);
}

// From swaps the ends: the given 0 becomes the start and the current 1 the end. The jump happens
// inside the call and not after the delay, otherwise the value would show as 1 while it waits.
TEST_F(ValueTweens, FromJumpsNowAndComesBackToTheCurrentValue) {
  value = 1.0f;
  FloatTo(0.0f, 1.0f).From().SetDelay(0.5f);  // a fade-in that waits invisible
  EXPECT_EQ(value, 0.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(value, 0.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(ValueTweens, RelativeFromStartsAtAnOffsetFromTheCurrentValue) {
  value = 10.0f;
  // SetRelative comes after From, so the start must still come out as 10 - 4 = 6 and not as the -4
  // that From alone was given.
  FloatTo(-4.0f, 1.0f).From().SetRelative();
  EXPECT_EQ(value, 6.0f);
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(ValueTweens, RestartLoopsCarryLeftoverTimeAndEndOnTheEnd) {
  int completes = 0;
  TweenRef t = FloatTo(10.0f, 1.0f).SetLoops(3).OnComplete([&] { ++completes; });
  tweens.Update(1.25f, 1.25f);
  EXPECT_NEAR(value, 2.5f, 1e-5f);  // a quarter into the second round
  // Elapsed counts across rounds unless false is passed, which gives the time within the current
  // round. Duration works the other way round: one round by default, all the rounds with true.
  EXPECT_NEAR(t.Elapsed(), 1.25f, 1e-6f);
  EXPECT_NEAR(t.Elapsed(false), 0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(t.Duration(true), 3.0f);
  tweens.Update(1.5f, 1.5f);
  EXPECT_NEAR(value, 7.5f, 1e-5f);
  EXPECT_EQ(completes, 0);
  // Total time is now 3.25 s, past the three rounds. The tween stops on 10 and does not wrap to
  // 2.5, a quarter into a fourth round.
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(ValueTweens, YoyoSwingsBackAndEndsExactlyWhereItStarted) {
  value = 0.3f;
  FloatTo(1.1f, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
  // One round out plus half a round back. The curve is read at 0.5 again, so the value is 0.3 +
  // 0.8 * 0.25 = 0.5; easing afresh from the far end would give 1.1 - 0.2 = 0.9.
  tweens.Update(1.5f, 1.5f);
  EXPECT_NEAR(value, 0.3f + 0.8f * 0.25f, 1e-5f);  // the way back replays the curve in reverse
  // Half a second is left and 37 frames make about 0.617 s, so the tween is surely over. The
  // comparison is exact because the end must be the stored start, not a computed value near it.
  Frames(37, 1.0f / 60.0f);
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTweens, EndlessLoopsNeverCompleteAndSurviveAHugeStep) {
  int completes = 0;
  TweenRef t = FloatTo(1.0f, 0.01f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  tweens.Update(100.005f, 100.005f);  // ten thousand rounds in one go, then half of an even one
  EXPECT_TRUE(t.IsActive());
  // The tolerance is needed because floats near 100 are about 0.000008 s apart, which is close to
  // a thousandth of a 0.01 s round.
  EXPECT_NEAR(value, 0.5f, 0.01f);
  EXPECT_TRUE(std::isinf(t.Duration(true)));
  tweens.Update(0.01f, 0.01f);  // odd round: on its way back
  EXPECT_NEAR(value, 0.5f, 0.01f);
  EXPECT_EQ(completes, 0);
}

TEST_F(ValueTweens, PausedTweensWaitAndPlayOnFromWhereTheyWere) {
  TweenRef t = FloatTo(1.0f, 1.0f);
  tweens.Update(0.25f, 0.25f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Time that passes during the pause is lost and not caught up: 0.25 s before it and 0.5 s after
  // it give 0.75.
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 0.25f, 1e-6f);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  tweens.Update(0.5f, 0.5f);
  EXPECT_NEAR(value, 0.75f, 1e-6f);
}

TEST(ValueTweenTypes, VectorsRotationsAndCounters) {
  TweenManager tweens;
  Vec2 anchor{0, 100};
  Vec3 position{1, 2, 3};
  Quat rotation = Quat::Identity();
  int coins = 0;
  tweens.To<Vec2>([&] { return anchor; }, [&](const Vec2& v) { anchor = v; }, Vec2{50, 0}, 1.0f)
      .SetEase(Ease::Linear);
  // The end is an offset here, so the position runs from {1, 2, 3} to {1, 4, 5} and is at {1, 3,
  // 4} half way.
  tweens.To<Vec3>([&] { return position; }, [&](const Vec3& v) { position = v; }, Vec3{0, 2, 2}, 1.0f)
      .SetRelative()
      .SetEase(Ease::Linear);
  tweens
      .To<Quat>([&] { return rotation; }, [&](const Quat& q) { rotation = q; },
                Quat::AngleAxis(90, Vec3::Up()), 1.0f)
      .SetEase(Ease::Linear);
  tweens.To<int>([&] { return coins; }, [&](const int& c) { coins = c; }, 7, 1.0f).SetEase(Ease::Linear);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(anchor.x, 25.0f);
  EXPECT_FLOAT_EQ(anchor.y, 50.0f);
  EXPECT_FLOAT_EQ(position.y, 3.0f);
  EXPECT_FLOAT_EQ(position.z, 4.0f);
  EXPECT_NEAR(Angle(rotation, Quat::Identity()), 45.0f, 0.01f);
  EXPECT_EQ(coins, 4);  // 3.5 rounds to 4, not cut to 3
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(anchor, (Vec2{50, 0}));
  EXPECT_EQ(position, (Vec3{1, 4, 5}));
  EXPECT_EQ(rotation, Quat::AngleAxis(90, Vec3::Up()));
  EXPECT_EQ(coins, 7);
}

}  // namespace
}  // namespace sf::test

// A colour of some other module: found by argument-dependent lookup alone.
namespace ui {
// Has equality for the final check but no addition, which is why a relative end is refused for it.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
// `t` is not clamped, so values outside 0 to 1 extrapolate. At 1 the sum x + (y - x) can round to
// something slightly off y, so an exact end cannot rely on this function.
Rgba Lerp(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
}  // namespace ui

namespace sf::test {
namespace {

TEST(ValueTweenTypes, AnyTypeWithItsOwnLerp) {
  // Checked at compile time: being able to interpolate and being able to take an offset are
  // separate requirements.
  static_assert(Tweenable<ui::Rgba>);
  static_assert(!RelativeTweenable<ui::Rgba>);
  TweenManager tweens;
  ui::Rgba tint{1, 1, 1, 0};
  TweenRef fade = tweens
                      .To<ui::Rgba>([&] { return tint; }, [&](const ui::Rgba& c) { tint = c; },
                                    ui::Rgba{1, 1, 1, 1}, 0.5f)
                      .SetEase(Ease::Linear);
  LogCapture log;
  // The refused call leaves the tween usable with its absolute end, as the alpha of 0.5 at half
  // time shows.
  fade.SetRelative();  // no sum for this type: refused, not guessed
  EXPECT_TRUE(log.Contains("SetRelative"));
  tweens.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(tint, (ui::Rgba{1, 1, 1, 1}));
}

TEST(ValueTweenSettings, BadTimesAndMissingAccessorsAreReported) {
  TweenManager tweens;
  float v = 0.0f;
  LogCapture log;
  // Without a getter there is no start to read. The call still returns a reference, which reports
  // itself inactive, so callers can chain on it or query it.
  TweenRef none = tweens.To<float>(
      nullptr, [&](const float& x) { v = x; }, 1.0f, 1.0f);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(log.Contains("needs both a getter and a setter"));

  TweenRef t = tweens.To<float>([&] { return v; }, [&](const float& x) { v = x; }, 2.0f, -1.0f);
  EXPECT_TRUE(log.Contains("duration -1 is not a valid time"));
  tweens.Update(0.0f, 0.0f);  // played as an instant tween
  EXPECT_EQ(v, 2.0f);
  EXPECT_FALSE(t.IsActive());

  TweenRef late = tweens.To<float>([&] { return v; }, [&](const float& x) { v = x; }, 3.0f, 1.0f);
  tweens.Update(0.1f, 0.1f);
  // Drops the earlier messages so that the checks below see just what the two late setters report.
  log.Clear();
  late.SetDelay(1.0f).SetLoops(2);
  EXPECT_TRUE(log.Contains("SetDelay on a tween ignored: it has already started"));
  EXPECT_TRUE(log.Contains("SetLoops on a tween ignored: it has already started"));
  // The loop count was refused, so the total is still one round of 1 s and not 2 s.
  EXPECT_FLOAT_EQ(late.Duration(true), 1.0f);
}

}  // namespace
}  // namespace sf::test
