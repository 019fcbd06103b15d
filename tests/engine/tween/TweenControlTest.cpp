// Stopping tweens (kill, complete, by target, by link), references that
// outlive their tween, and callbacks that change the tween list mid-update.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace sf::test {
namespace {

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillStopsWhereItIsAndOnlyFiresOnKill) {
  // OnComplete is registered to prove that it stays silent: a plain kill is not a completion.
  TweenRef t = FloatTo(1.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
  tweens.Update(0.5f, 0.5f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenControl, KillWithCompleteAndCompleteJumpToTheEnd) {
  struct Row {
    const char* name;
    // Lambdas without captures convert to plain function pointers, which is why the tween is
    // passed in as an argument.
    void (*stop)(TweenRef&);
  };
  const Row rows[] = {
      {"Kill(true)", [](TweenRef& t) { t.Kill(true); }},
      {"Complete()", [](TweenRef& t) { t.Complete(); }},
  };
  for (const Row& row : rows) {
    value = 0.0f;
    events.clear();
    TweenRef t = FloatTo(4.0f, 1.0f)
                     .SetLoops(3, LoopType::Restart)
                     .OnComplete(Record("complete"))
                     .OnKill(Record("kill"));
    tweens.Update(0.5f, 0.5f);
    // Half a round of three has played. Completing skips the remaining rounds, each of which ends
    // at 4, and fires OnComplete once for the whole tween, before OnKill.
    row.stop(t);
    EXPECT_EQ(value, 4.0f) << row.name;
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"})) << row.name;
    EXPECT_FALSE(t.IsActive()) << row.name;
  }
}

TEST_F(TweenControl, CompletingADelayedTweenStartsItFirst) {
  value = 1.0f;
  TweenRef t = FloatTo(2.0f, 1.0f)
                   .SetRelative()
                   .SetDelay(5.0f)
                   .OnStart(Record("start"))
                   .OnComplete(Record("complete"));
  tweens.Update(1.0f, 1.0f);
  // The tween is still 4 s short of its delay, so it has not read its start value. Completing has
  // to start it first, giving 1 + 2 = 3.
  t.Complete();
  EXPECT_EQ(value, 3.0f);  // the relative end needed the start value
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenControl, CompletingAnEndlessTweenFinishesItsCurrentRound) {
  TweenRef t = FloatTo(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  tweens.Update(1.25f, 1.25f);  // second round, on the way back
  t.Complete();
  // A second yoyo round runs backwards, so its end is the start value 0 and not the target 1.
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, KillTargetStopsOnlyThatTargetsTweens) {
  int node = 0, otherNode = 0;
  float other = 0.0f;
  TweenRef a = FloatTo(1.0f, 1.0f).SetTarget(&node);
  TweenRef b = tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
                   .SetTarget(&otherNode);
  TweenRef c = FloatTo(5.0f, 2.0f).SetTarget(&node).SetDelay(1.0f);
  // The count includes `c`, which is still waiting out its delay: a tween can be killed by target
  // before it starts.
  EXPECT_EQ(tweens.KillTarget(&node), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(c.IsActive());
  EXPECT_TRUE(b.IsActive());
  tweens.Update(1.0f, 1.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(other, 1.0f);

  FloatTo(9.0f, 1.0f).SetTarget(&node);
  EXPECT_EQ(tweens.KillTarget(&node, true), 1);
  // Passing true finishes the tween instead of leaving it in place, so it jumps to 9 without a
  // single update.
  EXPECT_EQ(value, 9.0f);

  LogCapture log;
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);  // would otherwise hit every untargeted tween
  EXPECT_TRUE(log.Contains("KillTarget needs a target"));
}

TEST_F(TweenControl, ADeadLinkEndsTheTweenWithoutTouchingAnything) {
  // The object behind the setter is destroyed: the setter must never run
  // again and no callback may fire, whatever asks the tween to act.
  struct Row {
    const char* name;
    void (*act)(TweenManager&, TweenRef&);
  };
  const Row rows[] = {
      {"update", [](TweenManager& m, TweenRef&) { m.Update(0.25f, 0.25f); }},
      {"Kill(true)", [](TweenManager&, TweenRef& t) { t.Kill(true); }},
      {"Complete", [](TweenManager&, TweenRef& t) { t.Complete(); }},
      {"Kill", [](TweenManager&, TweenRef& t) { t.Kill(); }},
      {"KillAll(true)", [](TweenManager& m, TweenRef&) { m.KillAll(true); }},
  };
  for (const Row& row : rows) {
    auto node = std::make_shared<float>(0.0f);
    std::weak_ptr<float> alive = node;
    int callbacks = 0;
    TweenRef t = tweens
                     .To<float>([alive] { return *alive.lock(); },
                                [alive](const float& v) { *alive.lock() = v; }, 1.0f, 1.0f)
                     .SetLink([alive] { return !alive.expired(); })
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
    tweens.Update(0.25f, 0.25f);
    // The update above ran while the object was alive and counted an OnUpdate. Clearing it leaves
    // just what happens after the object is gone.
    callbacks = 0;
    node.reset();  // a null deref in the getter or setter would crash below
    row.act(tweens, t);
    tweens.Update(0.25f, 0.25f);
    EXPECT_FALSE(t.IsActive()) << row.name;
    EXPECT_EQ(callbacks, 0) << row.name;
  }
}

TEST_F(TweenControl, ARefIsSafeAfterItsTweenAndItsManagerAreGone) {
  TweenRef empty;
  // Each setter on an empty reference does nothing and still returns the reference, so a whole
  // chain can be called on it.
  empty.SetEase(Ease::InBack).SetDelay(1).Kill(true);
  EXPECT_FALSE(empty.IsActive());

  TweenRef done = FloatTo(1.0f, 0.1f);
  tweens.Update(1.0f, 1.0f);
  // Changing an ended tween has no effect: the late callback is neither kept nor fired, and
  // Complete doesn't write the value again.
  done.SetDelay(3.0f).OnComplete(Record("late")).Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(done.Elapsed(), 0.0f);

  TweenRef orphan;
  {
    TweenManager shortLived;
    // The reference is declared outside the block, so it outlives the manager that made its tween.
    // The value staying at 1 instead of 7 shows that Complete no longer reaches a setter.
    orphan = shortLived.To<float>([this] { return value; }, [this](const float& v) { value = v; }, 7.0f, 1.0f)
                 .OnKill(Record("kill"));
  }
  EXPECT_FALSE(orphan.IsActive());
  orphan.Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(events.empty());  // the manager drops tweens without calling into their owners
}

TEST_F(TweenControl, ACallbackMayKillOrCompleteItsOwnTween) {
  TweenRef self;
  // The callback captures `self` by reference because the variable is assigned after the lambda is
  // made. It must therefore stay alive as long as the tween can call back.
  self = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    if (value >= 0.5f) self.Kill();
  });
  Frames(10, 0.1f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
  EXPECT_EQ(writes, 5);  // frames at 0.1 .. 0.5; nothing after the kill

  TweenRef finisher;
  // Completing from OnStart ends the tween in the middle of the update that started it. That
  // update must then not move it back from 8 or complete it a second time.
  finisher = FloatTo(8.0f, 1.0f).OnStart([&] { finisher.Complete(); }).OnComplete(Record("complete"));
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));

  events.clear();
  TweenRef again;
  again = FloatTo(2.0f, 0.5f).OnComplete([&] {
    events.push_back("complete");
    // The tween is already completing here, so the nested call must do nothing. Otherwise
    // "complete" would be recorded again, or the callback would recurse without end.
    again.Complete();
  });
  again.OnKill(Record("kill"));
  tweens.Update(1.0f, 1.0f);
  EXPECT_FALSE(again.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenControl, ACallbackMayKillTweensBeforeAndAfterItInTheList) {
  float early = 0.0f, late = 0.0f;
  // Tweens update in the order they were made, so this one moves before the killer in each update
  // and `after` would move later.
  TweenRef before = tweens.To<float>([&] { return early; }, [&](const float& v) { early = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear);
  TweenRef killer = FloatTo(1.0f, 1.0f);
  TweenRef after = tweens.To<float>([&] { return late; }, [&](const float& v) { late = v; }, 1.0f, 1.0f)
                       .SetEase(Ease::Linear);
  killer.OnUpdate([&] {
    if (value > 0.0f) {
      before.Kill();
      after.Kill();
    }
  });
  // A zero step starts all three tweens without moving them. The value is still 0, so the killer's
  // condition holds back the kills until the next update.
  tweens.Update(0.0f, 0.0f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(early, 0.5f);  // moved before the killer ran
  EXPECT_EQ(late, 0.0f);         // killed before its turn this frame
  tweens.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(early, 0.5f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenControl, TweensMadeInACallbackStartOnTheNextUpdate) {
  // A chain of fades made from completion callbacks, growing the list while
  // it is walked (enough to move the storage).
  int made = 0;
  // Each call adds eight plain tweens and one that calls the chain again, nine in all. The zero
  // durations let each link finish in the next update, and the 41st call stops without adding
  // more.
  std::function<void()> chain = [&] {
    if (++made > 40) return;
    for (int i = 0; i < 8; ++i) FloatTo(static_cast<float>(made), 0.0f);
    FloatTo(static_cast<float>(made), 0.0f).OnComplete(chain);
  };
  FloatTo(0.0f, 0.0f).OnComplete(chain);
  tweens.Update(0.0f, 0.0f);
  // If new tweens ran in the update that made them, the whole zero-length chain would collapse
  // into this one call and `made` would already be 41.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(tweens.ActiveCount(), 9u);
  // 40 more updates bring `made` from 1 to 41, so 45 leaves a few to spare. The last tweens were
  // made by the 40th call, which is why the value ends at 40.
  for (int i = 0; i < 45; ++i) tweens.Update(0.0f, 0.0f);
  EXPECT_EQ(made, 41);
  EXPECT_EQ(value, 40.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenControl, CallbacksMayClearTheWholeManager) {
  TweenRef killer = FloatTo(1.0f, 1.0f).OnUpdate([&] { tweens.KillAll(); }).OnKill(Record("killer killed"));
  float other = 0.0f;
  TweenRef victim = tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)
                        .OnUpdate(Record("victim moved"))
                        .OnKill(Record("victim killed"));
  // The killer runs first and clears the list while it is being walked. The victim gets its OnKill
  // but must not move afterwards, so "victim moved" never appears.
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_FALSE(killer.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(other, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"killer killed", "victim killed"}));
}

TEST_F(TweenControl, ACallbackMayReplaceItsOwnCallback) {
  TweenRef t;
  t = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    events.push_back("old");
    t.OnUpdate(Record("new"));  // destroys the running callback's original
  });
  // The replacement takes effect from the next update: the first frame records "old" and the two
  // after it "new".
  Frames(3, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"old", "new", "new"}));
}

TEST_F(TweenControl, UpdatingFromInsideAnUpdateIsRefused) {
  LogCapture log;
  FloatTo(1.0f, 1.0f).OnUpdate([&] { tweens.Update(1.0f, 1.0f); });
  tweens.Update(0.25f, 0.25f);
  // The nested call asks for a full second, which would have finished the tween. Staying at 0.25
  // shows that it was refused as a whole and the outer update went on normally.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(log.Contains("Update called from inside a tween callback"));
}

}  // namespace
}  // namespace sf::test
