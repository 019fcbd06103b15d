// Players do not get 60 steady frames: phones run at 30 to 120 Hz and drop
// frames, a busy browser tab draws 15 a second. At every such frame timing a
// spinner is out only once it has really left the platform, a bot's fall
// takes as long, and the same finger drives the player's spinner along the
// same track.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/PlayerScript.h"
#include "game/match/ArenaLayout.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScriptedRemoteConfig.h"

namespace sf {
namespace {

struct Timing {
  const char* name;
  FrameTiming frames;
};

std::string NameOf(const ::testing::TestParamInfo<Timing>& info) { return info.param.name; }

/// A match of mission 1 at a frame timing, from the frame play starts.
class TimedMatch {
 public:
  explicit TimedMatch(FrameTiming frames, uint64_t seed = 7)
      : game_(std::make_unique<test::GameHarness>(seed, frames)) {
    game_->GetWorld().SetService<RemoteConfigService>(&remote_);
    game_->Store().SetInt(K::Prefs::MissionId, 1);
    game_->Boot();
    GameManager::Tutorial();
    GameManager::Instance()->Play();
    for (int frame = 0; frame < 2000 && GameManager::GetGameState() != GameState::Start; ++frame)
      game_->Step();
    started_ = Now();
  }

  test::GameHarness& Game() { return *game_; }
  PlayerScript& Player() { return *game_->GetWorld().FindBehaviours<PlayerScript>().front(); }
  std::vector<EnemyScript*> Bots() { return game_->GetWorld().FindBehaviours<EnemyScript>(); }
  /// Game seconds since play started.
  double SinceStart() { return Now() - started_; }
  /// The game time the spinners' positions stand for: physics runs in steps of 0.02 s, so it
  /// lags the frame's time by the part of a step not taken yet.
  double PhysicsSinceStart() { return game_->GetWorld().GetClock().FixedTime() - started_; }
  /// The bots stand still and take no part.
  void HoldBots() {
    for (EnemyScript* bot : Bots()) bot->GetNode().SetActive(false);
  }
  /// The platform's top is under `node` and it is not under the top: it stands over the platform.
  bool OverThePlatform(const Node& node) {
    auto* arena = game_->GetWorld().Find<ArenaLayout>();
    std::optional<PlatformGround> top = arena ? arena->TopAt(node.Position()) : std::nullopt;
    return top && node.Position().y >= top->height;
  }

 private:
  double Now() { return game_->GetWorld().GetClock().Time(); }
  test::ScriptedRemoteConfig remote_;
  std::unique_ptr<test::GameHarness> game_;
  double started_ = 0;
};

const Timing kMatchTimings[] = {
    {"At15fpsUneven", {15, 0.5}}, {"At30fpsUneven", {30, 0.5}},   {"At60fps", {60, 0}},
    {"At60fpsUneven", {60, 0.5}}, {"At144fpsUneven", {144, 0.5}},
};

class OutsAtAnyFrameRate : public ::testing::TestWithParam<Timing> {};

TEST_P(OutsAtAnyFrameRate, ABumpAsPlayBeginsLiftsThePlayerButNeverPutsItOut) {
  // Held up in the air by a bump through the moment the spinner's drop onto the platform is
  // over, then let fall back onto it: resting there again is not a fall.
  TimedMatch match(GetParam().frames);
  match.HoldBots();
  PlayerScript& p = match.Player();
  p.canMove = true;
  Node& node = p.GetNode();
  const Vec3 spot = node.Position();
  while (match.SinceStart() < 1.5) {
    double t = match.SinceStart();
    if (t > 0.25 && t < 0.5) node.SetPosition({spot.x, 0.8f, spot.z});
    match.Game().Step();
    ASSERT_FALSE(p.Dead()) << "declared out at " << match.SinceStart() << " s, at height "
                           << node.Position().y;
  }
  EXPECT_NEAR(node.Position().y, 0.5f, 0.05f) << "back on the platform";
}

TEST_P(OutsAtAnyFrameRate, BotsRammingThePlayerNearTheStartPutItOutOnlyOffThePlatform) {
  TimedMatch match(GetParam().frames);
  PlayerScript& p = match.Player();
  std::vector<EnemyScript*> bots = match.Bots();
  ASSERT_GE(bots.size(), 2u);
  // Two bots come at the player from either side, just before and just after 0.4 s of play.
  const double rams[] = {0.3, 0.45};
  const float sides[] = {1, -1};
  size_t next = 0;
  while (match.SinceStart() < 4.0 && !p.Dead()) {
    if (next < 2 && match.SinceStart() >= rams[next]) {
      EnemyScript& bot = *bots[next];
      Vec3 at = p.GetNode().Position() + Vec3{3 * sides[next], 0.05f, 0};
      bot.GetNode().SetPosition(at);
      bot.GetNode().SetRotation(Quat::LookRotation({-sides[next], 0, 0}));
      bot.GetNode().GetBehaviour<Rigidbody>()->SetVelocity({-12 * sides[next], 0, 0});
      ++next;
    }
    bool wasOver = match.OverThePlatform(p.GetNode());
    match.Game().Step();
    if (p.Dead()) {
      EXPECT_FALSE(wasOver) << "declared out over the platform at " << match.SinceStart() << " s";
      ASSERT_TRUE(p.outSpot.has_value());
      EXPECT_FALSE(p.outSpot->onPlatform);
    }
  }
  EXPECT_EQ(next, 2u) << "both bots rammed";
}

TEST_P(OutsAtAnyFrameRate, AFallOverTheRimStillCounts) {
  TimedMatch match(GetParam().frames);
  match.HoldBots();
  PlayerScript& p = match.Player();
  p.canMove = true;
  // Carried far past the rim, level with the platform: it drops into the sea and is out.
  p.GetNode().SetPosition({60, p.GetNode().Position().y, 0});
  while (match.SinceStart() < 3.0 && !p.Dead()) match.Game().Step();
  ASSERT_TRUE(p.Dead());
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  ASSERT_TRUE(p.outSpot.has_value());
  EXPECT_FALSE(p.outSpot->onPlatform);
  EXPECT_GT(p.outSpot->position.y, 0.0f) << "taken as it starts to drop, not once it is deep down";
}

TEST_P(OutsAtAnyFrameRate, ABotOffThePlatformFallsAfterTheSameGameTime) {
  TimedMatch match(GetParam().frames);
  EnemyScript& bot = *match.Bots().front();
  const Vec3 sea{60, bot.initY - 0.1f, 0};
  double off = -1;
  while (match.SinceStart() < 1.0 && !bot.Dead()) {
    bot.GetNode().SetPosition(sea);
    if (off < 0) off = match.SinceStart();
    match.Game().Step();
  }
  ASSERT_TRUE(bot.Dead());
  double took = match.SinceStart() - off;
  // The frame in which it has been off for the confirmation time takes it: never sooner, and
  // no more than one frame later (a long frame may be 250 ms).
  EXPECT_GE(took + 1e-4, EnemyScript::kFallConfirm);
  EXPECT_LE(took, EnemyScript::kFallConfirm + 2.0 / GetParam().frames.rate + 0.25 * GetParam().frames.jitter);
}

INSTANTIATE_TEST_SUITE_P(Timings, OutsAtAnyFrameRate, ::testing::ValuesIn(kMatchTimings), NameOf);

// --- the same finger, the same track --------------------------------------------------

/// Where the player's spinner is, every 0.1 s of game time, while a finger drives it round in
/// circles for 5 s: the finger goes down mid-screen, moves up (ahead), then sweeps round. Each
/// frame sees the finger where it is as the frame begins, as a phone's touch events give it, and
/// the track is read between physics steps at exact times.
std::vector<Vec3> Track(FrameTiming frames) {
  TimedMatch match(frames);
  match.HoldBots();
  test::GameHarness& game = match.Game();
  FramePacer pacer(frames, 11);
  ScriptedInput& finger = game.Script();
  const Vec2 centre{270, 480};
  constexpr float kReach = 120;      // pixels from where the finger went down
  constexpr double kTurnRate = 2.6;  // radians per second of game time
  constexpr double kSample = 0.1, kLength = 5.0;
  const double from = match.PhysicsSinceStart();
  std::vector<Vec3> track;
  double before = 0;
  Vec3 was = match.Player().GetNode().Position();
  bool down = false;
  while (before < kLength + 1e-9 && !match.Player().Dead()) {
    double frame = pacer.Next();
    double angle = kTurnRate * (match.SinceStart() + frame - from);
    Vec2 to{centre.x + kReach * static_cast<float>(std::sin(angle)),
            centre.y + kReach * static_cast<float>(std::cos(angle))};
    if (down) {
      finger.MoveTo(to);
    } else {
      finger.Press(centre);  // the first frame: the finger goes down, the spinner drives on ahead
      down = true;
    }
    game.GetApp().Step(frame);
    double now = match.PhysicsSinceStart() - from;
    Vec3 is = match.Player().GetNode().Position();
    for (double when = static_cast<double>(track.size()) * kSample;
         when <= now + 1e-9 && when <= kLength + 1e-9; when = static_cast<double>(track.size()) * kSample) {
      float along = now > before ? static_cast<float>((when - before) / (now - before)) : 1.0f;
      track.push_back(was + (is - was) * along);
    }
    before = now;
    was = is;
  }
  return track;
}

const Timing kTrackTimings[] = {
    {"At20fps", {20, 0}},           {"At20fpsUneven", {20, 0.5}}, {"At30fps", {30, 0}},
    {"At30fpsUneven", {30, 0.5}},   {"At60fpsUneven", {60, 0.5}}, {"At120fps", {120, 0}},
    {"At120fpsUneven", {120, 0.5}},
};

class TrackAtAnyFrameRate : public ::testing::TestWithParam<Timing> {};

TEST_P(TrackAtAnyFrameRate, TheSameFingerDrivesTheSpinnerAlongTheSameTrackAsAt60fps) {
  static const std::vector<Vec3> reference = Track({60, 0});
  std::vector<Vec3> track = Track(GetParam().frames);
  ASSERT_EQ(track.size(), reference.size()) << "the spinner stayed on the platform for the whole drive";
  float worst = 0;
  size_t worstAt = 0;
  for (size_t i = 0; i < track.size(); ++i) {
    Vec3 d = track[i] - reference[i];
    float apart = std::sqrt(d.x * d.x + d.z * d.z);
    if (apart > worst) worst = apart, worstAt = i;
    std::printf("%zu %.2f | %.2f %.2f %.2f | %.2f %.2f %.2f\n", i, apart, track[i].x, track[i].y, track[i].z,
                reference[i].x, reference[i].y, reference[i].z);
  }
  float travelled = 0;
  for (size_t i = 1; i < reference.size(); ++i) travelled += Distance(reference[i], reference[i - 1]);
  EXPECT_GT(travelled, 25.0f) << "the drive covers ground";
  EXPECT_LE(worst, 0.25f) << "worst " << worst << " m apart, at " << 0.1 * static_cast<double>(worstAt)
                          << " s";
}

INSTANTIATE_TEST_SUITE_P(Timings, TrackAtAnyFrameRate, ::testing::ValuesIn(kTrackTimings), NameOf);

}  // namespace
}  // namespace sf
