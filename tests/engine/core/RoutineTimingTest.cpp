// When a routine's wait is over. The runner promises: a wait that begins in
// frame F (or between frames F and F+1) ends in the first frame after F whose
// clock has reached the start time plus the wait, allowing one microsecond
// for rounding; never in frame F itself. Game-time waits read the scaled
// clock (they stand still at time scale 0), real-time waits the unscaled one.
// At 1/60 s frames a wait of s seconds therefore takes max(1, ceil(60 s))
// frames: 2.3 s is 138 frames exactly (2.3f is a hair under 2.3; the
// microsecond keeps a value whose float is a hair over, such as 0.1, from
// slipping to a seventh frame).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/RoutineFixture.h"

namespace sf::test {
namespace {

using RoutineTiming = RoutineFixture;

Routine Instant(std::function<void()> then) {
  co_await WaitUntil{[] { return true; }};
  then();
}
Routine NextFrameThen(std::function<void()> then) {
  co_await NextFrame{};
  then();
}
Routine RealtimeThen(float seconds, std::function<void()> then) {
  co_await WaitRealtime{seconds};
  then();
}
/// Starts `routine` on `owner` from inside a routine, as it resumes a frame later.
Routine StartLater(Behaviour* owner, std::function<Routine()> make, uint64_t* startedAt, const Clock* clock) {
  co_await NextFrame{};
  *startedAt = clock->FrameCount();
  owner->StartRoutine(make());
}

TEST_F(RoutineTiming, WaitsLastTheFramesTheRunnerPromises) {
  using Make = std::function<Routine(std::function<void()>)>;
  auto delay = [](float s) -> Make {
    return [s](std::function<void()> f) { return Delay(s, std::move(f)); };
  };
  auto realtime = [](float s) -> Make {
    return [s](std::function<void()> f) { return DelayRealtime(s, std::move(f)); };
  };
  struct Row {
    const char* name;
    Make make;
    float timeScale;
    int frames;  // -1: never within 600 frames
  };
  const Row rows[] = {
      {"Delay 0", delay(0), 1, 1},
      {"Delay 0.01", delay(0.01f), 1, 1},
      {"Delay of one frame", delay(1.0f / 60.0f), 1, 1},
      {"Delay 0.02", delay(0.02f), 1, 2},
      {"Delay 0.1", delay(0.1f), 1, 6},
      {"Delay 0.4", delay(0.4f), 1, 24},
      {"Delay 0.9", delay(0.9f), 1, 54},
      {"Delay 2.3", delay(2.3f), 1, 138},
      {"Delay 3", delay(3.0f), 1, 180},
      {"Delay 1 at time scale 0.5", delay(1.0f), 0.5f, 120},
      {"Delay 1 at time scale 2", delay(1.0f), 2.0f, 30},
      {"Delay 0.1 at time scale 0", delay(0.1f), 0.0f, -1},
      {"DelayRealtime 0.4", realtime(0.4f), 1, 24},
      {"DelayRealtime 2.3", realtime(2.3f), 1, 138},
      {"DelayRealtime 3 at time scale 0.5", realtime(3.0f), 0.5f, 180},
      {"DelayRealtime 3 at time scale 0", realtime(3.0f), 0.0f, 180},
      {"WaitRealtime 0", [](std::function<void()> f) { return RealtimeThen(0, std::move(f)); }, 1, 1},
      {"NextFrame", [](std::function<void()> f) { return NextFrameThen(std::move(f)); }, 1, 1},
      {"NextFrame at time scale 0", [](std::function<void()> f) { return NextFrameThen(std::move(f)); }, 0,
       1},
      {"WaitUntil, already true", [](std::function<void()> f) { return Instant(std::move(f)); }, 1, 1},
  };
  enum class Site { BetweenFrames, Update, LateUpdate, Routine };
  const std::pair<Site, const char*> sites[] = {{Site::BetweenFrames, "between frames"},
                                                {Site::Update, "in Update"},
                                                {Site::LateUpdate, "in LateUpdate"},
                                                {Site::Routine, "in another routine"}};
  uint64_t startedAt = 0, endedAt = 0;
  std::string_view startIn;  // the host event in which to start the pending routine
  std::function<Routine()> make;
  host.SetHook([&](Probe& self, std::string_view event) {
    if (event != startIn) return;
    startIn = {};
    startedAt = FrameCount();
    self.StartRoutine(make());
  });
  for (const Row& row : rows) {
    for (auto [site, siteName] : sites) {
      SCOPED_TRACE(std::string(row.name) + ", started " + siteName);
      world.GetClock().SetTimeScale(row.timeScale);
      Frames(3);
      startedAt = endedAt = 0;
      make = [&] { return row.make([&] { endedAt = FrameCount(); }); };
      switch (site) {
        case Site::BetweenFrames:
          startedAt = FrameCount();
          host.StartRoutine(make());
          break;
        case Site::Update:
          startIn = "Update";
          break;
        case Site::LateUpdate:
          startIn = "LateUpdate";
          break;
        case Site::Routine:
          host.StartRoutine(StartLater(&host, make, &startedAt, &world.GetClock()));
          break;
      }
      for (int i = 0; i < 600 && endedAt == 0; ++i) Frames(1);
      if (row.frames < 0) {
        EXPECT_EQ(endedAt, 0u);
      } else {
        EXPECT_EQ(static_cast<int>(endedAt - startedAt), row.frames);
      }
      host.StopAllRoutines();
      world.GetClock().SetTimeScale(1);
    }
  }
  host.SetHook(nullptr);  // the hook reads locals of this test; the host outlives them
}

TEST_F(RoutineTiming, ReviveRunsAGameTimeAndARealTimeDelaySideBySide) {
  // The revive: the world runs 0.4 s of game time, stands still, and 3 s of
  // real time after the reward play resumes.
  Clock& clock = world.GetClock();
  clock.SetTimeScale(0);  // waiting for the video
  Frames(90);
  const uint64_t rewardedAt = FrameCount();
  const double gameTimeAtReward = clock.Time();
  const double realTimeAtReward = clock.UnscaledTime();
  clock.SetTimeScale(1);
  uint64_t frozenAt = 0, resumedAt = 0;
  double gameTimeAtResume = 0;
  host.StartRoutine(Delay(0.4f, [&] {
    clock.SetTimeScale(0);
    frozenAt = FrameCount();
  }));
  host.StartRoutine(DelayRealtime(3.0f, [&] {
    clock.SetTimeScale(1);
    resumedAt = FrameCount();
    gameTimeAtResume = clock.Time();
  }));
  const int fixedBefore = host.fixedUpdates;
  Frames(24);
  EXPECT_EQ(frozenAt, rewardedAt + 24);
  EXPECT_EQ(host.fixedUpdates - fixedBefore, 20) << "0.4 s of physics at 0.02 s a step";
  const int fixedWhenFrozen = host.fixedUpdates;
  Frames(156);
  EXPECT_EQ(resumedAt, rewardedAt + 180);
  EXPECT_NEAR(gameTimeAtResume - gameTimeAtReward, 0.4, 1e-6);
  EXPECT_NEAR(clock.UnscaledTime() - realTimeAtReward, 3.0, 1e-6);
  EXPECT_EQ(host.fixedUpdates, fixedWhenFrozen) << "no physics while frozen";
  Frames(60);
  EXPECT_NEAR(clock.Time() - gameTimeAtReward, 1.4, 1e-6);
}

TEST_F(RoutineTiming, WaitUntilIsAskedOncePerFrameAndResumesInTheFrameItHolds) {
  bool open = false;
  int asked = 0;
  MakeProbe("Door", -1, [&](Probe&, std::string_view event) {
    if (event == "Update" && FrameCount() == 10) open = true;
  });
  auto waiter = [](RoutineTiming* t, bool* isOpen, int* questions) -> Routine {
    co_await WaitUntil{[=] {
      ++*questions;
      return *isOpen;
    }};
    t->Mark("through");
  };
  host.StartRoutine(waiter(this, &open, &asked));
  Frames(12);
  EXPECT_EQ(Marks(), Journal{"through@10"});
  EXPECT_EQ(asked, 10) << "not asked in the frame the wait began";
}

}  // namespace
}  // namespace sf::test
