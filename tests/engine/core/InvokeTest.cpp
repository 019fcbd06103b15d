// Named delayed calls (Invoke, InvokeRepeating, CancelInvoke): when they
// fire in game time, and what cancels them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "tests/engine/core/WorldFixture.h"

namespace sf::test {
namespace {

// Named calls are armed on probes, whole frames are stepped, and the frames in which the callbacks
// ran are compared with the expected ones. The numbers rest on 60 frames to a game second. Restart
// belongs before arming a call, as it moves `origin` to the current frame and forgets earlier
// firings.
class Invokes : public WorldFixture {
 protected:
  Probe& owner = MakeProbe("Owner");
  std::vector<uint64_t> fired;  // frames, counted from `origin`
  uint64_t origin = 0;

  // `origin` is read when the call fires, not here, so a Restart with calls pending shifts what
  // they record.
  std::function<void()> Note() {
    return [this] { fired.push_back(FrameCount() - origin); };
  }
  void Restart() {
    origin = FrameCount();
    fired.clear();
  }
};

TEST_F(Invokes, FireOnceAfterTheirDelayInGameTime) {
  struct Row {
    const char* name;
    float delay, timeScale;
    std::vector<uint64_t> expected;
  };
  // 0.5 s is 30 frames, 2.3 s is 138, and time scale 2 halves 30 to 15.
  const Row rows[] = {
      {"0.5 s", 0.5f, 1, {30}},
      {"0.5 s at time scale 2", 0.5f, 2, {15}},
      {"2.3 s", 2.3f, 1, {138}},
      {"0.5 s at time scale 0", 0.5f, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world.GetClock().SetTimeScale(row.timeScale);
    Restart();
    owner.Invoke("Spawn", row.delay, Note());
    EXPECT_TRUE(owner.IsInvoking("Spawn"));
    Frames(300);
    EXPECT_EQ(fired, row.expected);
    // An empty expectation means the call never came due, so it must still be pending.
    EXPECT_EQ(owner.IsInvoking("Spawn"), row.expected.empty());
    owner.CancelInvoke();
    world.GetClock().SetTimeScale(1);
  }
}

TEST_F(Invokes, RepeatingCallsKeepTheirBeatAndStandStillAtTimeScaleZero) {
  owner.InvokeRepeating("Tick", 0.1f, 0.25f, Note());
  Frames(66);
  // The first call comes after 6 frames (0.1 s), the rest 15 frames (0.25 s) apart.
  EXPECT_EQ(fired, (std::vector<uint64_t>{6, 21, 36, 51, 66}));
  world.GetClock().SetTimeScale(0);
  Frames(100);
  EXPECT_EQ(fired.size(), 5u);
  world.GetClock().SetTimeScale(1);
  // One full period after the firing at 66: the 100 frozen frames counted for nothing.
  Frames(15);
  EXPECT_EQ(fired.size(), 6u);
  EXPECT_TRUE(owner.IsInvoking("Tick"));
}

TEST_F(Invokes, CancelStopsWhatItNames) {
  Probe& other = MakeProbe("Other");
  int spawn = 0, otherName = 0, othersSpawn = 0, selfCancelling = 0;
  struct Row {
    const char* name;
    std::function<void()> cancel;
    int spawn, otherName, othersSpawn;
  };
  // The row that destroys `owner` must stay last, since every row arms calls on it.
  const Row rows[] = {
      {"by name: every pending call of that name", [&] { owner.CancelInvoke("Spawn"); }, 0, 1, 1},
      {"all of one owner", [&] { owner.CancelInvoke(); }, 0, 0, 1},
      {"nothing cancelled", [] {}, 2, 1, 1},
      {"the owner destroyed", [&] { world.Destroy(&owner.GetNode()); }, 0, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    spawn = otherName = othersSpawn = 0;
    owner.Invoke("Spawn", 0.2f, [&] { ++spawn; });
    owner.Invoke("Spawn", 0.3f, [&] { ++spawn; });
    owner.Invoke("Explode", 0.3f, [&] { ++otherName; });
    other.Invoke("Spawn", 0.3f, [&] { ++othersSpawn; });
    // The calls are due after 12 and 18 frames, so all are still pending when the row cancels.
    Frames(1);
    row.cancel();
    Frames(30);
    EXPECT_EQ(spawn, row.spawn);
    EXPECT_EQ(otherName, row.otherName);
    EXPECT_EQ(othersSpawn, row.othersSpawn);
  }
  EXPECT_EQ(world.Routines().InvokeCount(), 0u);

  // A repeating call may cancel itself from inside.
  other.InvokeRepeating("Pulse", 0.1f, 0.1f, [&] {
    ++selfCancelling;
    other.CancelInvoke("Pulse");
  });
  Frames(60);
  EXPECT_EQ(selfCancelling, 1);
  EXPECT_FALSE(other.IsInvoking("Pulse"));
}

}  // namespace
}  // namespace sf::test
