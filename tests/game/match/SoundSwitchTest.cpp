// The sound switch in a real match: with Sound::soundOn off, a fall into the
// water, a win and spinners hitting each other play nothing at all; with it on,
// each plays its own clip (the water drop, one of the win jingles, the impact).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "game/combat/PlayerScript.h"
#include "game/match/Sound.h"
#include "tests/support/ArenaFixture.h"

namespace sf {
namespace {

class SoundSwitch;

struct SoundEvent {
  const char* name;
  void (*cause)(SoundSwitch&);
  const char* clipPrefix;  // what every clip played must be called
  bool once;               // exactly one clip (rather than at least one)
};

class SoundSwitch : public test::ArenaFixture,
                    public ::testing::WithParamInterface<std::tuple<SoundEvent, bool>> {
 public:
  /// The player drives off the edge of the platform and falls into the water.
  static void Fall(SoundSwitch& t) {
    PlayerScript& p = t.Player();
    p.canMove = true;
    Vec3 at = p.GetNode().Position();
    p.GetNode().SetPosition({60, at.y, 0});
    t.game.RunFor(2.0);  // the water drop comes 0.9 s after the fall
    ASSERT_EQ(GameManager::GetGameState(), GameState::Over);
  }
  /// Every bot falls off: the player wins.
  static void Win(SoundSwitch& t) {
    for (EnemyScript* bot : t.Bots()) t.Drop(*bot);
    t.game.RunFor(1.0);
    ASSERT_EQ(GameManager::GetGameState(), GameState::Won);
  }
  /// A bot rams the player.
  static void Impact(SoundSwitch& t) {
    PlayerScript& p = t.Player();
    EnemyScript& bot = *t.Bots().front();
    bot.GetNode().SetPosition(p.GetNode().Position() + Vec3{3, 0, 0});
    bot.GetNode().SetRotation(Quat::LookRotation({-1, 0, 0}));
    bot.GetNode().GetBehaviour<Rigidbody>()->SetVelocity({-8, 0, 0});
    for (int frame = 0; frame < 60 && p.lastEnemyName.empty(); ++frame) t.game.Step();
    ASSERT_EQ(p.lastEnemyName, bot.GetNode().Name()) << "the bot never reached the player";
  }

 protected:
  void SetUp() override {
    ArenaFixture::SetUp();
    BootAtMission(1);
    PlayToStart();
    for (EnemyScript* bot : Bots()) bot->alive = false;  // they stay where they are
  }
  void TearDown() override { Sound::soundOn = true; }

  PlayerScript& Player() { return *Spawner().playerSpawned->GetBehaviour<PlayerScript>(); }
  const std::vector<std::string>& Played() {
    return static_cast<NullAudioDevice&>(game.GetApp().Audio()).Played();
  }
};

class SoundSwitchDuringAFall : public test::ArenaFixture {
 protected:
  void SetUp() override {
    ArenaFixture::SetUp();
    BootAtMission(1);
    PlayToStart();
    for (EnemyScript* bot : Bots()) bot->alive = false;
  }
  void TearDown() override { Sound::soundOn = true; }
};

TEST_P(SoundSwitch, GatesEverySoundOfTheMatch) {
  const auto& [event, soundOn] = GetParam();
  Sound::soundOn = soundOn;
  ASSERT_TRUE(Played().empty()) << Played().front();

  event.cause(*this);
  if (HasFatalFailure()) return;

  if (!soundOn) {
    EXPECT_TRUE(Played().empty()) << "played '" << Played().front() << "' with the sound off";
    return;
  }
  ASSERT_FALSE(Played().empty());
  if (event.once) {
    EXPECT_EQ(Played().size(), 1u);
  }
  for (const std::string& clip : Played()) EXPECT_EQ(clip.rfind(event.clipPrefix, 0), 0u) << clip;
}

TEST_F(SoundSwitchDuringAFall, TurningTheSoundOffBeforeTheDropKeepsItSilent) {
  PlayerScript& p = *Spawner().playerSpawned->GetBehaviour<PlayerScript>();
  p.canMove = true;
  p.GetNode().SetPosition({60, p.GetNode().Position().y, 0});
  for (int frame = 0; frame < 120 && GameManager::GetGameState() != GameState::Over; ++frame) game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Over);
  Sound::soundOn = false;  // the player mutes while the spinner falls
  game.RunFor(1.5);
  EXPECT_TRUE(static_cast<NullAudioDevice&>(game.GetApp().Audio()).Played().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Match, SoundSwitch,
    ::testing::Combine(::testing::Values(SoundEvent{"Fall", SoundSwitch::Fall, "waterDrop", true},
                                         SoundEvent{"Win", SoundSwitch::Win, "levelWin", true},
                                         SoundEvent{"Impact", SoundSwitch::Impact, "impact", false}),
                       ::testing::Bool()),
    [](const auto& param) {
      return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) ? "SoundOn" : "SoundOff");
    });

}  // namespace
}  // namespace sf
