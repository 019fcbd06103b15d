// Sequences: where each part sits on the timeline, callbacks, loops, nesting,
// stopping parts or the whole, and what a sequence refuses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenFixture.h"

namespace sf::test {
namespace {

// Adds an update counter to the tween fixture, so recorded events show in which update they fired
// as well as in which order.
class Sequences : public TweenFixture {
 protected:
  int frame = 0;

  /// Records `what@frame`, the frame being the number of updates so far.
  std::function<void()> Mark(std::string what) {
    // The label is copied into the callback, but the frame is read when the callback runs, not
    // when Mark is called.
    return [this, what] { events.push_back(what + "@" + std::to_string(frame)); };
  }

  void Step(float dt) {
    // Counted before the update, so callbacks fired by the first update read "@1".
    ++frame;
    tweens.Update(dt, dt);
  }

  /// Append(to 10 in 1 s), Append(to 20 in 1 s): the value climbs 0 -> 20 over 2 s.
  SequenceRef Climb() {
    SequenceRef seq = tweens.Sequence();
    seq.Append(FloatTo(10.0f, 1.0f)).Append(FloatTo(20.0f, 1.0f));
    return seq;
  }
};

TEST_F(Sequences, AppendedTweensPlayInTurnEachFromWhereTheLastEnded) {
  SequenceRef seq = Climb();
  seq.OnComplete(Record("done"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(1.0f);
  // At 1.5 s the second part is halfway from 10 to 20. Had it taken its start value when it was
  // created, at 0, the result would be 10.
  EXPECT_FLOAT_EQ(value, 15.0f);
  Step(0.5f);
  EXPECT_EQ(value, 20.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, JoinInsertIntervalsAndCallbacksLandOnTheirTimes) {
  float other = 0.0f;
  auto part = [&](const std::string& name, float duration) {
    // The three callbacks and the setter share `other`, which doesn't matter here because the test
    // looks at event times and not at values.
    return tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, duration)
        .OnStart(Mark(name + " start"))
        .OnComplete(Mark(name + " complete"));
  };
  SequenceRef seq = tweens.Sequence();
  // Join starts with the part appended before it, while Insert takes an absolute time. Neither
  // moves the end here, so the length is 1 + 0.5 + 1 = 2.5 s.
  seq.Append(part("a", 1.0f))            // 0 .. 1
      .Join(part("b", 0.5f))             // 0 .. 0.5
      .AppendInterval(0.5f)              // 1 .. 1.5
      .AppendCallback(Mark("call 1.5"))  // 1.5
      .Append(part("c", 1.0f))           // 1.5 .. 2.5
      .Insert(0.25f, part("d", 0.25f))   // 0.25 .. 0.5
      .InsertCallback(0.75f, Mark("call 0.75"));
  seq.OnComplete(Mark("sequence complete"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  for (int i = 0; i < 12; ++i) Step(0.25f);
  // Each step is 0.25 s, so an event at time T fires in update T / 0.25: 0.75 s is update 3 and
  // 1.5 s is update 6. Events at the same time fire in the order they were added, as "call 1.5"
  // before "c start". The last two of the 12 steps run past the end and must add nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"a start@1", "b start@1", "d start@1", "b complete@2",
                                              "d complete@2", "call 0.75@3", "a complete@4", "call 1.5@6",
                                              "c start@6", "c complete@10", "sequence complete@10"}));
}

TEST_F(Sequences, AHugeStepStillPlaysEveryPartOnceAndEndsExactly) {
  int calls = 0;
  SequenceRef seq = Climb();
  seq.InsertCallback(0.0f, [&] { ++calls; }).AppendCallback([&] { ++calls; });
  // One step covers both tweens and both callbacks, including those exactly at time 0 and at the
  // very end.
  Step(60.0f);
  EXPECT_EQ(value, 20.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsRewindThePartsAndReplayTheCallbacks) {
  SequenceRef seq = Climb();
  seq.InsertCallback(0.0f, Mark("round")).SetLoops(2);
  // This step lands exactly on the end of the first round. The value stays at 20 and the second
  // "round" callback waits: the rewind happens when the next update moves into the new round.
  Step(2.0f);
  EXPECT_EQ(value, 20.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);  // back at the first part, halfway
  Step(1.5f);
  EXPECT_EQ(value, 20.0f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(events, (std::vector<std::string>{"round@1", "round@2"}));
}

TEST_F(Sequences, YoyoPlaysBackwardsPassingCallbacksOnTheWayBack) {
  SequenceRef seq = Climb();
  seq.InsertCallback(1.5f, Mark("mark")).SetLoops(2, LoopType::Yoyo);
  // Six steps make 3 s. The 2 s timeline is then played back from its end, so the position is 4 -
  // 3 = 1 s, where the value is 10.
  for (int i = 0; i < 6; ++i) Step(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);  // 3 s in: halfway back
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(0.5f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(seq.IsActive());
  // The callback at 1.5 s is passed going forward in update 3 and again going back at 2.5 s, in
  // update 5.
  EXPECT_EQ(events, (std::vector<std::string>{"mark@3", "mark@5"}));
}

TEST_F(Sequences, NestedSequencesKeepTheirTimingInsideTheOuterOne) {
  SequenceRef inner = tweens.Sequence();
  inner.Append(FloatTo(10.0f, 1.0f)).AppendCallback(Mark("inner end"));
  SequenceRef outer = tweens.Sequence();
  outer.Append(inner).Append(FloatTo(0.0f, 1.0f)).SetLoops(2);
  // With true the loops are counted: two rounds of 1 s up and 1 s down. The length of a single
  // round is what the plain call gives elsewhere.
  EXPECT_FLOAT_EQ(outer.Duration(true), 4.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);  // on its way back down
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);  // second round, climbing again
  // Reaches 4.5 s, past the end at 4 s. The second "inner end" lies at 3 s, so it falls inside
  // this same fourth update.
  Step(2.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner end@2", "inner end@4"}));
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, CompleteRunsEverythingToTheEndAndEndsTheParts) {
  TweenRef first = FloatTo(10.0f, 1.0f).OnKill(Record("first killed"));
  SequenceRef seq = tweens.Sequence();
  seq.Append(first).AppendCallback(Record("call")).Append(FloatTo(20.0f, 1.0f));
  seq.OnComplete(Record("complete")).OnKill(Record("killed"));
  Step(0.25f);
  seq.Complete();
  EXPECT_EQ(value, 20.0f);
  EXPECT_FALSE(first.IsActive());
  // The order is part of the contract: remaining callbacks are played on the way to the end, then
  // the sequence completes, then its parts are killed, and its own OnKill comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"call", "complete", "first killed", "killed"}));
}

TEST_F(Sequences, KillLeavesThePartsWhereTheyAre) {
  TweenRef first = FloatTo(10.0f, 1.0f);
  SequenceRef seq = tweens.Sequence();
  seq.Append(first).Append(FloatTo(20.0f, 1.0f));
  Step(0.5f);
  seq.Kill();
  Step(1.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FALSE(first.IsActive());
  // Zero active tweens shows that the parts, including the one that never began, go away with the
  // sequence instead of running on by themselves.
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, AKilledOrUnlinkedPartStopsAloneTheRestPlaysOn) {
  int node = 0;
  bool linked = true;
  float a = 0.0f, b = 0.0f;
  // The getter and setter hold a reference to the float passed in, so `a` and `b` must outlive the
  // sequence.
  auto to = [&](float& v) {
    return tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
  };
  SequenceRef seq = tweens.Sequence();
  seq.Append(to(a).SetTarget(&node)).Join(to(b).SetLink([&] { return linked; })).Append(FloatTo(1.0f, 1.0f));
  Step(0.5f);
  // KillTarget reaches tweens inside a sequence and counts the part it stopped. The broken link is
  // noticed later, when the next update checks it.
  EXPECT_EQ(tweens.KillTarget(&node), 1);
  linked = false;
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // At 1.5 s the last part is halfway from 0 to 1. Losing both first parts neither shortens the
  // timeline nor starts the rest early.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(seq.IsActive());
  Step(0.5f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(Sequences, ACallbackMayKillOrCompleteItsSequence) {
  struct Row {
    const char* name;
    bool complete;
    float expected;
  };
  for (const Row row : {Row{"kill", false, 10.0f}, Row{"complete", true, 20.0f}}) {
    value = 0.0f;
    SequenceRef seq = tweens.Sequence();
    seq.Append(FloatTo(10.0f, 1.0f))
        .AppendCallback([&seq, row] { seq.Kill(row.complete); })
        .Append(FloatTo(20.0f, 1.0f));
    Step(1.5f);
    Step(1.5f);
    EXPECT_EQ(value, row.expected) << row.name;
    EXPECT_FALSE(seq.IsActive()) << row.name;
  }
}

TEST_F(Sequences, TheSequenceClockDrivesItsParts) {
  TweenRef part = FloatTo(1.0f, 1.0f).SetUpdate(false);
  SequenceRef seq = tweens.Sequence();
  seq.Append(part).SetUpdate(true);  // a menu sequence that plays while the game is paused
  // The scaled delta is 0 and the unscaled one 0.5. The part asked for scaled time, so its
  // movement proves that the sequence's setting wins.
  tweens.Update(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(part.IsPlaying());
  seq.Pause();
  // A part has no play state of its own here: pausing the sequence is enough to make it report
  // that it isn't playing.
  EXPECT_FALSE(part.IsPlaying());
}

TEST_F(Sequences, RefusesWhatWouldBreakItsTimeline) {
  LogCapture log;
  SequenceRef seq = tweens.Sequence();
  seq.AppendInterval(1.0f);
  TweenRef started = FloatTo(1.0f, 1.0f);
  SequenceRef other = tweens.Sequence();
  TweenRef taken = FloatTo(2.0f, 1.0f);
  other.Append(taken);
  tweens.Update(0.1f, 0.1f);  // `started` has begun; `seq` and `other` have been updated

  SequenceRef fresh = tweens.Sequence();
  fresh.Append(started);
  EXPECT_TRUE(log.Contains("the tween has already started playing"));
  fresh.Append(taken);
  EXPECT_TRUE(log.Contains("the tween is already part of a sequence"));
  fresh.Append(fresh);
  EXPECT_TRUE(log.Contains("a sequence cannot contain itself"));
  TweenManager elsewhere;
  fresh.Append(elsewhere.To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f));
  EXPECT_TRUE(log.Contains("the tween belongs to another tween manager"));
  fresh.Append(TweenRef{});
  EXPECT_TRUE(log.Contains("the tween has ended or was never made"));
  // Each of the five refused parts must leave the timeline untouched, so the length is still zero.
  EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);

  seq.Append(FloatTo(1.0f, 1.0f));
  EXPECT_TRUE(log.Contains("Append on a sequence ignored: it is already playing"));
  taken.Pause();
  EXPECT_TRUE(log.Contains("Pause on a tween ignored: its sequence runs its clock"));
  taken.SetDelay(1.0f);
  EXPECT_TRUE(log.Contains("SetDelay on a tween ignored: its sequence already placed it"));
  other.SetEase(Ease::InBack);
  EXPECT_TRUE(log.Contains("SetEase on a sequence ignored"));

  SequenceRef looping = tweens.Sequence();
  // An endless part would leave no time at which anything could follow it, so it is cut to one
  // round of 0.5 s.
  looping.Append(FloatTo(1.0f, 0.5f).SetLoops(-1));
  EXPECT_TRUE(log.Contains("an endless tween plays a single round inside a sequence"));
  EXPECT_FLOAT_EQ(looping.Duration(true), 0.5f);
}

}  // namespace
}  // namespace sf::test
