// What ends a routine early: its owner going away, its node going inactive,
// a stop through its handle (also from inside a running routine), and an
// exception; and routines that await other routines.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "tests/engine/core/RoutineFixture.h"

namespace sf::test {
namespace {

using Routines = RoutineFixture;

// Takes a pointer to the handle because a routine runs up to its first wait inside StartRoutine,
// before the caller has its result to store. The wait for a frame lets that assignment happen
// before `*self` is read.
Routine StopsItself(RoutineFixture* t, Behaviour* owner, const RoutineHandle* self) {
  co_await NextFrame{};
  t->Mark("stops itself");
  owner->StopRoutine(*self);
  t->Mark("finishes the step");
  co_await NextFrame{};
  t->Mark("never");
}
// The handle is read a frame later, so the routine to be stopped may be started after this one.
Routine StopsAnother(RoutineFixture* t, Behaviour* owner, const RoutineHandle* other) {
  co_await NextFrame{};
  owner->StopRoutine(*other);
  t->Mark("stopped it");
}
Routine StopsAll(RoutineFixture* t, Behaviour* owner) {
  co_await NextFrame{};
  owner->StopAllRoutines();
  t->Mark("stopped all");
  co_await NextFrame{};
  t->Mark("never");
}
// With `framesFirst` 0 no wait is reached and the exception is thrown within StartRoutine;
// otherwise it is thrown in a later frame.
Routine Throws(RoutineFixture* t, int framesFirst) {
  for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
  t->Mark("throws");
  throw std::runtime_error("the spinner mesh is missing");
}
// The child's exception comes out of the co_await here and ends this routine too.
Routine AwaitsAThrower(RoutineFixture* t) {
  co_await Throws(t, 1);
  t->Mark("never");
}
/// parent > middle > inner, each noting when it begins and ends.
Routine Middle(RoutineFixture* t) {
  t->Mark("middle begins");
  co_await RoutineFixture::Span(t, "inner", 2);
  co_await WaitSeconds{0.5f};
  t->Mark("middle ends");
}
Routine Parent(RoutineFixture* t) {
  t->Mark("parent begins");
  co_await RoutineFixture::Span(t, "child", 3);
  t->Mark("parent after child");
  co_await Middle(t);
  t->Mark("parent ends");
}
// The co_return makes this a coroutine although it never waits; it ends in its first step.
Routine Quick(RoutineFixture* t) {
  t->Mark("quick runs");
  co_return;
}
Routine AwaitsQuick(RoutineFixture* t) {
  co_await Quick(t);
  t->Mark("parent after quick");
}

TEST_F(Routines, AreDroppedUnrunWhenTheirOwnerGoesAway) {
  const int scene = world.Scenes().Register("Arena", [](Scene&) {});
  using Change = std::function<void(Node & parent, Node & node, Probe & owner)>;
  struct Row {
    const char* name;
    Change end;
    Change undo;  // for deactivations: switching back on does not bring the routines back
    bool dropped;
  };
  // Losing activity in the hierarchy drops routines, losing the enabled flag alone does not. In
  // the row that does both, the behaviour is already disabled when its node goes off, so the drop
  // cannot depend on an OnDisable at that moment.
  const Row rows[] = {
      {"Destroy of the behaviour", [&](Node&, Node&, Probe& b) { world.Destroy(&b); }, {}, true},
      {"Destroy of its node", [&](Node&, Node& n, Probe&) { world.Destroy(&n); }, {}, true},
      {"Destroy of a parent", [&](Node& p, Node&, Probe&) { world.Destroy(&p); }, {}, true},
      {"DestroyImmediate", [&](Node&, Node& n, Probe&) { world.DestroyImmediate(&n); }, {}, true},
      {"its node deactivated", [](Node&, Node& n, Probe&) { n.SetActive(false); },
       [](Node&, Node& n, Probe&) { n.SetActive(true); }, true},
      {"its parent deactivated", [](Node& p, Node&, Probe&) { p.SetActive(false); },
       [](Node& p, Node&, Probe&) { p.SetActive(true); }, true},
      {"disabled, then its node deactivated",
       [](Node&, Node& n, Probe& b) {
         b.SetEnabled(false);
         n.SetActive(false);
       },
       [](Node&, Node& n, Probe& b) {
         n.SetActive(true);
         b.SetEnabled(true);
       },
       true},
      {"only disabled: keeps running", [](Node&, Node&, Probe& b) { b.SetEnabled(false); },
       [](Node&, Node&, Probe& b) { b.SetEnabled(true); }, false},
      {"a scene load", [&](Node&, Node&, Probe&) { world.Scenes().LoadScene(scene); }, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Node& parent = MakeNode("Parent");
    Node& node = MakeNode("Owner", &parent);
    Probe& owner = AddProbe(node, "Owner");
    // Some rows destroy the parent themselves, so the cleanup below asks a handle instead of using
    // the reference.
    Handle<Node> parentHandle(&parent);
    bool delayRan = false, realtimeRan = false;
    owner.StartRoutine(Delay(0.1f, [&] { delayRan = true; }));
    owner.StartRoutine(DelayRealtime(0.1f, [&] { realtimeRan = true; }));
    owner.StartRoutine(Parent(this));  // will be waiting on a child routine
    // One frame leaves all three pending: the delays take 6 frames, and Parent waits for a child
    // of 3.
    Frames(1);
    // Drops the marks of the first steps, so that whatever is marked later proves a routine went
    // on.
    Marks();

    row.end(parent, node, owner);
    // Long enough for survivors to finish: Parent needs 35 frames in all.
    Frames(60);
    if (row.undo) {
      row.undo(parent, node, owner);
      // Routines that had merely been paused would finish in these frames and fail the checks
      // below.
      Frames(60);
    }
    EXPECT_EQ(delayRan, !row.dropped);
    EXPECT_EQ(realtimeRan, !row.dropped);
    Journal marks = Marks();
    EXPECT_EQ(marks.empty(), row.dropped) << ::testing::PrintToString(marks);
    if (row.dropped) {
      EXPECT_EQ(world.Routines().RoutineCount(), 0u);
    }
    world.DestroyImmediate(parentHandle.Get());
    world.Routines().DropDeadOwners();
  }
}

TEST_F(Routines, CannotStartOnAnInactiveNode) {
  Node& node = MakeNode("Off");
  Probe& owner = AddProbe(node, "Owner");
  node.SetActive(false);
  bool ran = false;
  // A delay of 0 would have run within the five frames below, had the routine been accepted or
  // kept for later.
  RoutineHandle h = owner.StartRoutine(Delay(0, [&] { ran = true; }));
  EXPECT_FALSE(h);
  node.SetActive(true);
  Frames(5);
  EXPECT_FALSE(ran);
}

TEST_F(Routines, StopThroughTheHandle) {
  RoutineHandle victim, self;
  struct Row {
    const char* name;
    std::function<void()> start;       // at frame 0
    std::function<void()> afterFrame;  // after frame 1
    Journal expected;
  };
  // Routines of one owner resume in the order they were started. The rows use this to place the
  // stop before or after the victim's turn in frame 1.
  const Row rows[] = {
      {"stopped before it resumes",
       [&] {
         victim = host.StartRoutine(Ticker(this, "victim", 5));
         host.StopRoutine(victim);
       },
       {},
       {}},
      {"stops itself: the step finishes, nothing after",
       [&] { self = host.StartRoutine(StopsItself(this, &host, &self)); },
       {},
       {"stops itself@1", "finishes the step@1"}},
      {"stops one due later in the same frame",
       [&] {
         // Started first, so it resumes first, and the victim is stopped before its first tick.
         host.StartRoutine(StopsAnother(this, &host, &victim));
         victim = host.StartRoutine(Ticker(this, "victim", 5));
       },
       {},
       {"stopped it@1"}},
      {"stops one that already ran this frame",
       [&] {
         victim = host.StartRoutine(Ticker(this, "victim", 5));
         // Started second, so the victim has already ticked once by the time it is stopped.
         host.StartRoutine(StopsAnother(this, &host, &victim));
       },
       {},
       {"victim@1", "stopped it@1"}},
      {"stops every routine of its owner, itself included",
       [&] {
         host.StartRoutine(Ticker(this, "before", 5));
         // Sits between two tickers: "before" has had its turn in frame 1, while "after" is still
         // due in that frame and must not get it.
         host.StartRoutine(StopsAll(this, &host));
         host.StartRoutine(Ticker(this, "after", 5));
       },
       {},
       {"before@1", "stopped all@1"}},
      {"a parent stopped while its child waits",
       [&] { victim = host.StartRoutine(Parent(this)); },
       [&] { host.StopRoutine(victim); },
       {"parent begins@0", "child begins@0"}},
      {"a stop of another owner's routine by its handle",
       [&] {
         Probe& other = MakeProbe("Other");
         // `host` does not own this routine. The handle alone picks what is stopped.
         victim = other.StartRoutine(Ticker(this, "other", 5));
       },
       [&] { host.StopRoutine(victim); },
       {"other@1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    frameOrigin = FrameCount();
    // Rows that leave a handle unset thereby check that an empty one does not count as running.
    victim = self = {};
    row.start();
    Frames(1);
    if (row.afterFrame) row.afterFrame();
    Frames(10);
    EXPECT_EQ(Marks(), row.expected);
    EXPECT_FALSE(world.Routines().IsRunning(victim));
    EXPECT_FALSE(world.Routines().IsRunning(self));
    host.StopAllRoutines();
  }
  // Stopping nothing, or a routine long gone, is harmless.
  host.StopRoutine(RoutineHandle{});
  host.StopRoutine(victim);
  Frames(1);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndFirst) {
  // The first child takes 3 frames. Middle begins in that same frame, its inner child ends 2
  // frames later at 5, and 0.5 s adds 30, which gives 35 for both Middle and Parent.
  host.StartRoutine(Parent(this));
  Frames(40);
  // The child starts at once; the parent goes on in the frame its child ends.
  EXPECT_EQ(Marks(), (Journal{"parent begins@0", "child begins@0", "child ends@3", "parent after child@3",
                              "middle begins@3", "inner begins@3", "inner ends@5", "middle ends@35",
                              "parent ends@35"}));
  // A child that ends without waiting still costs its parent a frame: a wait never ends in the
  // frame it began.
  host.StartRoutine(AwaitsQuick(this));
  Frames(2);
  EXPECT_EQ(Marks(), (Journal{"quick runs@40", "parent after quick@41"}));
  EXPECT_EQ(world.Routines().RoutineCount(), 0u);
}

TEST_F(Routines, AnExceptionIsLoggedAndDropsOnlyThatRoutine) {
  struct Row {
    const char* name;
    // Makes the routine inside the loop, once the row's frame origin and log capture are in place.
    std::function<Routine()> make;
    Journal expected;
    const char* logged;
  };
  const Row rows[] = {
      {"thrown before the first wait",
       [this] { return Throws(this, 0); },
       {"throws@0"},
       "A routine failed as it started"},
      {"thrown after a wait",
       [this] { return Throws(this, 2); },
       {"throws@2"},
       "A routine failed and was dropped"},
      {"thrown by an awaited child",
       [this] { return AwaitsAThrower(this); },
       {"throws@1"},
       "A routine failed and was dropped"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    frameOrigin = FrameCount();
    LogCapture log;
    host.StartRoutine(row.make());
    host.StartRoutine(Ticker(this, "bystander", 4));
    Frames(5);
    Journal marks = Marks(), bystander;
    // Sorts the marks into two journals, since how the two routines interleave is not in question
    // here. rfind from position 0 tests for the prefix.
    std::erase_if(marks, [&](const std::string& m) {
      if (m.rfind("bystander", 0) != 0) return false;
      bystander.push_back(m);
      return true;
    });
    EXPECT_EQ(marks, row.expected);
    EXPECT_EQ(bystander, (Journal{"bystander@1", "bystander@2", "bystander@3", "bystander@4"}));
    // Exactly one line per failure: an exception that passes from child to parent is not logged
    // for both.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{row.logged});
    // Nothing is left over: the failed routine was dropped, and the bystander ended in frame 4.
    EXPECT_EQ(world.Routines().RoutineCount(), 0u);
  }
}

}  // namespace
}  // namespace sf::test
