// The player's spinner: start values, the impact window, pushes and their
// kill scaling, heavy impacts, hazards, growth, death and its kill-feed row,
// the win freeze, the revive, skins and steering.
#include <gtest/gtest.h>

#include "game/combat/SpinnerDrive.h"
#include "tests/game/combat/SpinnerFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::SpinnerFixture;

// Length of one physics step in seconds. The expected speeds are worked out as force * kStep /
// mass, so they hold only while this equals the step that PhysicsStep takes.
constexpr float kStep = 0.02f;
constexpr Vec3 kHigh{0, 40, 0};  // mid-air, far from the platform and the bots

// A match in play with the player at rest and no finger down. canMove is still false when SetUp
// ends, so a test that needs a fall sets it first or gets it from a bot contact. The bots are not
// alive but stay in the world, and their nodes, strength and kill counts still feed the contact
// tests.
class PlayerSpinner : public SpinnerFixture {
 protected:
  void SetUp() override {
    SpinnerFixture::SetUp();
    BootFull();
    PlayToStart();
    for (EnemyScript* bot : Bots()) bot->alive = false;  // the bots hold still
    game.RunFor(test::kPlayerSettles);                   // the player rests on the platform
  }
  EnemyScript& Bot() { return *Bots().front(); }
  /// The player in mid-air at rest facing +Z, and the bot 3 m away on the side `offset` points to.
  void FloatPair(Vec3 botOffset, Vec3 botForward) {
    // Both bodies are placed first and then stopped. Starting from rest is what lets PushAlong
    // read the speed after one step as the speed gained.
    Float(Player().GetNode(), kHigh);
    Float(Bot().GetNode(), kHigh + botOffset, botForward);
    BodyOf(Player()).SetVelocity(Vec3::Zero());
    BodyOf(Bot()).SetVelocity(Vec3::Zero());
  }
  /// Speed the player gains along `direction` over one physics step after a bot contact.
  float PushAlong(Vec3 direction) {
    // The contact handler is called directly instead of letting the bodies collide, so no
    // collision response mixes with the push. The speed is read after a physics step because that
    // step is what turns the push into velocity.
    Player().OnCollisionEnter(HitBy(Bot().GetNode(), kHigh));
    PhysicsStep();
    return Dot(BodyOf(Player()).Velocity(), direction);
  }
  // The child and its particle system must both exist under that name, since the result is
  // dereferenced at once.
  ParticleSystem& Trail(const char* name) {
    return *Player().GetNode().Find(name)->GetBehaviour<ParticleSystem>();
  }
};

TEST_F(PlayerSpinner, StartsWithTheTuningAndTheLosingPlayersBonus) {
  PlayerScript& p = Player();
  EXPECT_EQ(p.power, 6000);
  EXPECT_EQ(p.maxSpeed, 6) << "5 + 1 for fewer than 15 results";
  EXPECT_EQ(p.strong, 1200) << "500 + 700";
  EXPECT_FLOAT_EQ(p.impactDur, 0.2f);
  EXPECT_EQ(p.impactToAdd, 100);
  EXPECT_EQ(p.boostPower, 1000);
  EXPECT_EQ(p.NumGfx(), 2);
}

// Has no SetUp of its own: each test boots for itself and chooses how and when play starts.
class PlayerBeforePlay : public SpinnerFixture {};

TEST_F(PlayerBeforePlay, WaitsFrozenUntilPlayStartsAndMovesAtOnceWhenAFingerIsDown) {
  BootFull();
  PlayerScript& p = Player();
  EXPECT_FALSE(p.canMove);
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezeAll);
  p.GetNode().SetPosition({0, -20, 0});
  game.Step();
  EXPECT_FALSE(p.parts.gfx->CompareTag(K::Tag::Untagged)) << "no fall test before it may move";
  EXPECT_TRUE(Rows().empty());
  // Back to the spawn point before play starts: once canMove is set, a height of -20 counts as a
  // fall and would end the match.
  p.GetNode().SetPosition(p.spawnPoint);
  // The press has to be in place before the state changes, because canMove is expected straight
  // after SetState, with no frame in between.
  p.isPressed = true;
  SetState(GameState::Start);
  EXPECT_TRUE(p.canMove) << "a finger already down drives at once";
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezeRotation);
}

// The script is a plain function pointer, so the lambdas in the cases cannot capture anything.
struct PressCase {
  const char* name;
  void (*script)(ScriptedInput&);
  bool pressedAfter;
};

class PlayerPress : public PlayerBeforePlay, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PlayerPress, AFingerOrTheMouseButtonHoldsThePress) {
  BootFull();
  // The whole gesture is queued before any frame runs. The steps then play it, and isPressed is
  // read only once it is over.
  GetParam().script(game.Script());
  game.Step(4);
  EXPECT_EQ(Player().isPressed, GetParam().pressedAfter);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayerPress,
                         ::testing::Values(PressCase{"MouseDown",
                                                     [](ScriptedInput& s) {
                                                       s.Press({10, 10}).Idle(2);
                                                     },
                                                     true},
                                           PressCase{"MouseDownUp",
                                                     [](ScriptedInput& s) {
                                                       s.Press({10, 10}).Release().Idle(1);
                                                     },
                                                     false},
                                           PressCase{"TouchBegan",
                                                     [](ScriptedInput& s) {
                                                       s.TouchBegin(1, {5, 5}).TouchMove(1, {6, 6});
                                                     },
                                                     true},
                                           PressCase{"TouchEnded",
                                                     [](ScriptedInput& s) {
                                                       s.TouchBegin(1, {5, 5}).TouchEnd(1, {5, 5});
                                                     },
                                                     false},
                                           PressCase{"TouchCanceledKeepsIt",
                                                     [](ScriptedInput& s) {
                                                       // A cancelled touch leaves the press held, whereas
                                                       // an ended touch at the same spot clears it.
                                                       s.TouchBegin(1, {5, 5}).TouchCancel(1, {5, 5});
                                                     },
                                                     true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlayerBeforePlay, AFingerHeldAsPlayStartsDoesNotCountTheDropOntoThePlatformAsAFall) {
  BootFull();
  GameManager::Tutorial();
  GameManager::Instance()->Play();
  game.RunFor(1.0);
  Player().isPressed = true;
  // Height during the ready sequence, above the platform. With a finger down the spinner may move
  // as soon as play starts, while it is still dropping. A fall reference left at this height would
  // put the resting spinner below it, so spawnPoint must have come down by the time it rests.
  float waiting = Player().GetNode().Position().y;
  game.RunFor(2.0);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Start);
  EXPECT_TRUE(Player().canMove);
  EXPECT_LT(Player().spawnPoint.y, waiting) << "the reference is where it rests";
  Player().GetNode().SetPosition({0, -20, 0});
  game.Step();
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over) << "a real fall still counts";
}

TEST_F(PlayerSpinner, ABotContactStopsTheDriveForTheImpactWindowAndANewContactRestartsIt) {
  // Without a push, any sideways speed could only come from the drive, which is what the near-zero
  // x and z checks below rule out.
  FloatPair({3, 0, 0}, {1, 0, 0});  // the bot faces away: no push
  PlayerScript& p = Player();
  p.OnCollisionEnter(HitBy(Bot().GetNode()));
  EXPECT_FALSE(p.limitSpeed);
  EXPECT_TRUE(p.canMove) << "a bot contact lets the spinner move";
  game.RunFor(0.15);
  EXPECT_FALSE(p.limitSpeed);
  Vec3 v = BodyOf(p).Velocity();
  EXPECT_NEAR(v.x, 0, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f) << "not driven inside the window";

  p.OnCollisionEnter(HitBy(Bot().GetNode()));  // at 0.15 s: the window starts again
  game.RunFor(0.1);
  EXPECT_FALSE(p.limitSpeed) << "0.25 s after the first contact, 0.1 s after the second";
  // Now 0.1 + 0.15 = 0.25 s after the second contact, past the 0.2 s of impactDur, so the limit
  // and the drive are back.
  game.RunFor(0.15);
  EXPECT_TRUE(p.limitSpeed);
  EXPECT_GT(Dot(BodyOf(p).Velocity(), p.GetNode().Forward()), 0.5f) << "drives again";
  EXPECT_FALSE(Trail("FireTrail01").IsPlaying()) << "the end of the window stops the trails";
}

// factor is the share of the bot's strength that should reach the player; a negative one means the
// player is drawn towards the bot.
struct PushCase {
  const char* name;
  int countKill;
  int fakeKill;
  float factor;
};

class PlayerPushScaling : public PlayerSpinner, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PlayerPushScaling, TheReceivedPushShrinksWithKillsAndTurnsIntoAPull) {
  const PushCase& c = GetParam();
  FloatPair({0, 0, -3}, {0, 0, 1});  // the bot behind the player, facing it
  Player().countKill = c.countKill;
  Player().fakeKill = c.fakeKill;
  float gained = PushAlong({0, 0, 1});
  // Speed from the unscaled push: the bot's strength acting as a force for one step, divided by
  // the player's mass.
  float full = Bot().strong * kStep / BodyOf(Player()).mass;
  // The 3% tolerance is narrower than the 5% pull of the seven-kill case, so with a full push
  // above 0.05 that case cannot pass on a push of zero.
  EXPECT_NEAR(gained, full * c.factor, std::abs(full) * 0.03f + 1e-3f);
}

// From two counted kills on, the factor drops by 0.15 for each kill, counted and fake together.
// Three kills and one fake give 1 - 4 * 0.15 = 0.4, and seven kills give 1 - 1.05 = -0.05, which
// is the pull. With one counted kill the five fake ones change nothing.
INSTANTIATE_TEST_SUITE_P(
    Kills, PlayerPushScaling,
    ::testing::Values(PushCase{"NoKills", 0, 0, 1},
                      PushCase{"OneKillIgnoresFakeKills", 1, 5, 1} /* scaling starts at 2 kills */,
                      PushCase{"TwoKills", 2, 0, 0.7f}, PushCase{"ThreeKillsOneFake", 3, 1, 0.4f},
                      PushCase{"SevenKills", 7, 0, -0.05f}),
    test::CaseName());

TEST_F(PlayerSpinner, ABotRunningAwayGivesNoPush) {
  // The bot faces away from the player: facing -1.
  FloatPair({0, 0, -3}, {0, 0, -1});
  // Measured along the bot's own heading. Its facing of -1 lies beyond the back threshold, whose
  // edge the cases below place between -0.61 and -0.6.
  EXPECT_NEAR(PushAlong({0, 0, -1}), 0, 1e-4f);
}

struct FacingCase {
  const char* name;
  float facing;
  bool pushes;
};

// Needs no match: it calls the strength calculation directly, so the edge is tested without
// physics rounding.
class PlayerFacingThreshold : public ::testing::TestWithParam<FacingCase> {};

TEST_P(PlayerFacingThreshold, PushesFromMinusPointSixOn) {
  // Both kill counts are zero, so no scaling applies and the result is either the whole 500 or
  // exactly 0. That is why an exact comparison works.
  float push = SpinnerDrive::PushStrength(500, GetParam().facing, PlayerScript::kBackThreshold, 0, 0,
                                          PlayerScript::kPushStepPerKill);
  EXPECT_EQ(push, GetParam().pushes ? 500.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlayerFacingThreshold,
                         ::testing::Values(FacingCase{"FullyAway", -1.0f, false},
                                           FacingCase{"JustPastThreshold", -0.61f, false},
                                           FacingCase{"AtThreshold", -0.6f, true},
                                           FacingCase{"Sideways", 0.0f, true},
                                           FacingCase{"Facing", 1.0f, true}),
                         test::CaseName());

// A hit is heavy when the bot's kills exceed the player's counted plus fake kills by at least two.
// 3 against 1 + 0 leads by two and is heavy; 3 against 0 + 2 leads by one and is not.
struct HeavyCase {
  const char* name;
  int botKills;
  int countKill;
  int fakeKill;
  bool heavy;
};

class PlayerHeavyImpact : public PlayerSpinner, public ::testing::WithParamInterface<HeavyCase> {};

TEST_P(PlayerHeavyImpact, ABotTwoKillsAheadHitsHard) {
  const HeavyCase& c = GetParam();
  FloatPair({0, 0, -3}, {0, 0, 1});
  Bot().countKill = c.botKills;
  Player().countKill = c.countKill;
  Player().fakeKill = c.fakeKill;
  // Pulses are compared with the count before the hit, so any given earlier in the match do not
  // matter. The light pulse comes with either kind of hit, the warning only with a heavy one.
  int warnings = Pulses(HapticPulse::Warning);
  int lights = Pulses(HapticPulse::Light);
  Player().OnCollisionEnter(HitBy(Bot().GetNode(), {1, 2, 3}));
  EXPECT_EQ(Pulses(HapticPulse::Light), lights + 1);
  // The two trails exclude each other: the third plays for a heavy hit, the first for an ordinary
  // one.
  EXPECT_EQ(Trail("FireTrail03").IsPlaying(), c.heavy);
  EXPECT_EQ(Trail("FireTrail01").IsPlaying(), !c.heavy);
  EXPECT_EQ(Effects("Explosion"), c.heavy ? 1 : 0);
  EXPECT_EQ(camera->Count("Shake"), c.heavy ? 1 : 0);
  EXPECT_EQ(Pulses(HapticPulse::Warning), warnings + (c.heavy ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(KillLead, PlayerHeavyImpact,
                         ::testing::Values(HeavyCase{"BotTwoAheadOfCountedKills", 3, 1, 0, true},
                                           HeavyCase{"BotOneAheadWithFakeKills", 3, 0, 2, false},
                                           HeavyCase{"BotTwoAheadOfNone", 2, 0, 0, true},
                                           HeavyCase{"BotOneAheadOfNone", 1, 0, 0, false}),
                         test::CaseName());

TEST_F(PlayerSpinner, AHazardBouncesItStraightBackWhateverItsSpeed) {
  Float(Player().GetNode(), kHigh, {1, 0, 0});
  BodyOf(Player()).SetVelocity({5, 0, 0});
  Node& hazard = game.GetWorld().CreateNode("Hazard");
  // Apart from its name, the tag is all this bare node is given, so the tag is what makes the
  // contact a hazard.
  hazard.SetTag(K::Tag::Hurdle);
  int warnings = Pulses(HapticPulse::Warning);
  Player().OnCollisionEnter(HitBy(hazard));
  EXPECT_FALSE(Player().limitSpeed);
  PhysicsStep();
  // The bounce is a force against the spinner's heading, here +X, so one step of it gives a
  // negative x speed. With maxSpeed at 6, the first term of the check below is 6 * 5 / 6 = 5, the
  // speed it came in with.
  float bounce = -SpinnerDrive::kHazardBounce * kStep / BodyOf(Player()).mass;
  EXPECT_NEAR(BodyOf(Player()).Velocity().x, Player().maxSpeed * 5 / 6 + bounce, 1.5f)
      << "the speed under the cap, then 2000 back";
  EXPECT_LT(BodyOf(Player()).Velocity().x, -30);
  EXPECT_EQ(Effects("Explosion"), 1);
  EXPECT_EQ(camera->Count("Shake"), 1);
  EXPECT_EQ(Pulses(HapticPulse::Warning), warnings + 1);
}

TEST_F(PlayerSpinner, GrowsAfterAKillWorthThree) {
  PlayerScript& p = Player();
  // Taken before the kill because the start values already include the bonus; the checks are on
  // what is added.
  float strong = p.strong, maxSpeed = p.maxSpeed;
  Vec3 scale = p.GetNode().LocalScale();
  // The argument is the number of fake kills. Together with the one counted kill it makes the 3
  // shown in the text.
  p.IncreaseStrong(2);
  EXPECT_EQ(p.fakeKill, 2);
  EXPECT_EQ(p.countKill, 1);
  EXPECT_FLOAT_EQ(p.strong, strong + 350);
  EXPECT_FLOAT_EQ(p.maxSpeed, maxSpeed + 1.2f);
  EXPECT_EQ(camera->Count("ZoomOut 2"), 1);
  EXPECT_EQ(Effects("SizeIncrease"), 1);
  Node* text = p.GetNode().Find("PointText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetBehaviour<TextLabel>()->text, "+3");
  EXPECT_EQ(text->LocalPosition(), Vec3(0, 3, 0));
  // The growth is spread over time, so the scale is read only after it has finished. Height grows
  // less than width: 0.42 against 0.6.
  game.RunFor(0.25);
  Vec3 grown = p.GetNode().LocalScale();
  EXPECT_NEAR(grown.x, scale.x + 0.6f, 1e-4f);
  EXPECT_NEAR(grown.y, scale.y + 0.42f, 1e-4f);
  EXPECT_NEAR(grown.z, scale.z + 0.6f, 1e-4f);
  game.RunFor(0.7);
  EXPECT_EQ(p.GetNode().Find("PointText"), nullptr) << "the text rises, fades and goes";
  // Only the counted kill is stored, not the two fake ones.
  EXPECT_EQ(game.Store().GetInt(K::Prefs::Kills, 0), 1);
}

TEST_F(PlayerSpinner, AFallWithinTwoSecondsOfABotContactIsCreditedToThatBot) {
  PlayerScript& p = Player();
  int dead = 0;
  p.OnDie.Add(test::AnyKey(&dead), [&dead](Node*) { ++dead; });
  p.OnCollisionEnter(HitBy(Bot().GetNode()));
  // With canMove off there is no fall test and no drive, so a second of game time can pass without
  // a death. It goes on again just before the drop, or the fall would not be noticed.
  p.canMove = false;  // hold it still while time passes
  game.RunFor(1.0);
  p.canMove = true;
  p.GetNode().SetPosition({0, -20, 0});
  game.Step();
  EXPECT_EQ(dead, 1);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->name01, Bot().GetNode().Name());
  EXPECT_EQ(Rows()[0]->byColor, Bot().primaryColor);
  EXPECT_EQ(Rows()[0]->name02, "Player");
  EXPECT_TRUE(Rows()[0]->meDead);
  // The row concerns the player as victim, not as killer, so meDead is set while mine is not.
  EXPECT_FALSE(Rows()[0]->mine);
  EXPECT_EQ(Screens().calls.back(), "KilledBy " + Bot().GetNode().Name());
}

TEST_F(PlayerSpinner, AFallMoreThanTwoSecondsAfterTheLastContactIsASuicide) {
  PlayerScript& p = Player();
  // Without a stored name the row says "Player", as in the test above; a stored one takes its
  // place.
  game.Store().SetString(K::Prefs::Name, "Ana");
  p.OnCollisionEnter(HitBy(Bot().GetNode()));
  p.canMove = false;
  game.RunFor(2.1);
  // The credit lapses through time alone: the name and the reference are already cleared before
  // the spinner falls.
  EXPECT_EQ(p.lastEnemyName, "");
  EXPECT_FALSE(p.lastEnemy);
  p.canMove = true;
  p.GetNode().SetPosition({0, -20, 0});
  game.Step();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->name01, "Suicide");
  EXPECT_EQ(Rows()[0]->byColor, Color::White());
  EXPECT_EQ(Rows()[0]->name02, "Ana");
  EXPECT_EQ(Rows()[0]->toColor, p.primaryColor);
}

TEST_F(PlayerSpinner, AFallSplashesAtPointNineSecondsAndHandsTheBodyToPhysicsAtOnePointFive) {
  PlayerScript& p = Player();
  p.canMove = true;
  p.GetNode().SetPosition({0, -20, 0});
  game.Step();
  EXPECT_FALSE(p.canMove);
  EXPECT_EQ(Pulses(HapticPulse::Failure), 1);
  game.RunFor(0.8);
  EXPECT_EQ(Effects("Splash"), 0);
  // 0.8 s and 1.0 s after the fall bracket the splash at 0.9 s; the next wait reaches 1.6 s, just
  // past the handover at 1.5 s.
  game.RunFor(0.2);
  EXPECT_EQ(Effects("Splash"), 1);
  Node* body = p.parts.gfx.Get();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Tag(), K::Tag::Player);
  game.RunFor(0.6);
  EXPECT_EQ(body->Tag(), K::Tag::Untagged);
  // The colliders swap roles: the spinner's goes off and the body's own comes on with a body that
  // is no longer kinematic. The root keeps its position frozen, so the loose body moves without
  // it.
  EXPECT_FALSE(p.parts.gfxCol->Enabled());
  EXPECT_TRUE(body->GetBehaviour<Collider>()->Enabled());
  EXPECT_FALSE(body->GetBehaviour<Rigidbody>()->isKinematic);
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezePosition);
}

TEST_F(PlayerSpinner, ABlastKillsOnceHidesTheBodyAndShakesHard) {
  PlayerScript& p = Player();
  int dead = 0;
  p.OnDie.Add(test::AnyKey(&dead), [&dead](Node*) { ++dead; });
  p.Explode();
  p.Explode();
  EXPECT_EQ(dead, 1) << "one death per life";
  EXPECT_EQ(camera->Count("ShakeHard"), 1);
  EXPECT_EQ(Effects("Explode"), 1);
  EXPECT_FALSE(p.parts.gfxCol->Enabled());
  // The body is hidden by its renderer and not removed, so a revive can show the same one again.
  EXPECT_FALSE(p.parts.gfx->GetBehaviour<MeshRenderer>()->Enabled());
  EXPECT_EQ(GameManager::GetGameState(), GameState::Over);
}

class BlastOutOfPlay : public PlayerSpinner, public ::testing::WithParamInterface<GameState> {};

TEST_P(BlastOutOfPlay, LeavesTheSpinnerAsItStands) {
  PlayerScript& p = Player();
  int dead = 0;
  p.OnDie.Add(test::AnyKey(&dead), [&dead](Node*) { ++dead; });
  SetState(GetParam());
  // Counted after the state change, so the comparison covers only what the blast itself adds.
  size_t rows = Rows().size();
  p.Explode();
  // One frame passes before the checks, so effects that would only appear on the next frame are
  // caught too.
  game.Step();
  EXPECT_EQ(dead, 0);
  EXPECT_FALSE(p.Dead());
  EXPECT_EQ(GameManager::GetGameState(), GetParam());
  EXPECT_EQ(Rows().size(), rows) << "no kill-feed row";
  EXPECT_EQ(camera->Count("ShakeHard"), 0);
  EXPECT_EQ(Effects("Explode"), 0);
  EXPECT_TRUE(p.parts.gfxCol->Enabled());
  EXPECT_TRUE(p.parts.gfx->GetBehaviour<MeshRenderer>()->Enabled()) << "the body stays shown";
}

INSTANTIATE_TEST_SUITE_P(Blast, BlastOutOfPlay,
                         ::testing::Values(GameState::Won, GameState::Over, GameState::Pause),
                         [](const auto& param) { return std::string(GameStateName(param.param)); });

TEST_F(PlayerSpinner, WinningFreezesItEvenInMidAirAndCrownsIt) {
  PlayerScript& p = Player();
  // In mid-air and moving down, so standing still afterwards can only come from the freeze, not
  // from resting on the platform.
  Float(p.GetNode(), kHigh);
  BodyOf(p).SetVelocity({2, -5, 1});
  SetState(GameState::Won);
  EXPECT_FALSE(p.canMove);
  EXPECT_EQ(BodyOf(p).Velocity(), Vec3::Zero());
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezePosition);
  Node& crown = *p.parts.crown;
  EXPECT_TRUE(crown.ActiveSelf());
  Node* camNode = &camera->GetNode();
  ASSERT_NE(camNode->Find("WinEffect"), nullptr);
  // The effect hangs under the camera's node, so this is an offset in camera space: half a metre
  // up and 7 ahead.
  EXPECT_EQ(camNode->Find("WinEffect")->LocalPosition(), Vec3(0, 0.5f, 7));
  game.RunFor(0.6);
  EXPECT_NEAR(crown.LocalScale().x, 0.8f, 1e-4f);
  EXPECT_NEAR(p.GetNode().Position().y, kHigh.y, 1e-3f) << "frozen in place";
}

TEST_F(PlayerSpinner, ARevivePutsItBackFrozenAndLetsItGoThreeRealSecondsLater) {
  PlayerScript& p = Player();
  int revived = 0;
  p.OnRevive.Add(test::AnyKey(&revived), [&revived](Node*) { ++revived; });
  p.Explode();
  game.RunFor(1.6);
  SetState(GameState::Pause);
  // Game time stands still from here on, so a countdown in game time would never end.
  game.GetWorld().GetClock().SetTimeScale(0);
  p.Revive();
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(p.GetNode().Position(), p.spawnPoint);
  EXPECT_FALSE(p.canMove);
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(p.parts.gfxCol->Enabled());
  Node& body = *p.parts.gfx;
  // From here the checks undo what death does to a body: a blast hides the renderer, and the
  // handover after a fall drops the tag, turns on the body's own collider and makes it
  // non-kinematic.
  EXPECT_EQ(body.Tag(), K::Tag::Player);
  EXPECT_TRUE(body.GetBehaviour<MeshRenderer>()->Enabled());
  EXPECT_FALSE(body.GetBehaviour<Collider>()->Enabled());
  EXPECT_TRUE(body.GetBehaviour<Rigidbody>()->isKinematic);
  EXPECT_EQ(Screens().calls.back(), "ShowTimer");
  // 2.9 s and then 3.1 s of real time bracket the release at 3 s.
  game.RunRealtime(2.9);
  EXPECT_FALSE(p.canMove);
  game.RunRealtime(0.2);
  EXPECT_TRUE(p.canMove) << "real time, whatever the time scale";
  EXPECT_EQ(BodyOf(p).constraints, RigidbodyConstraints::FreezeRotation);
}

TEST_F(PlayerSpinner, ChangingSkinPutsAPaintedBodyOnTheLeaningRig) {
  PlayerScript& p = Player();
  p.ChangeGfx(1);
  ASSERT_NE(p.parts.gfx.Get(), nullptr);
  EXPECT_EQ(p.initialRotation, p.parts.gfx->LocalRotation()) << "the pose the revive restores";
  // The new body is in parts.gfx at once, but the rig's children are counted a frame later, which
  // leaves time for the old body to go.
  game.Step();
  Node& rig = *p.parts.spinnerRig;
  ASSERT_EQ(rig.ChildCount(), 1u) << "the old body is gone";
  Node& body = *rig.GetChild(0);
  EXPECT_EQ(body.Name(), "Body1");
  EXPECT_EQ(body.Tag(), K::Tag::Player);
  EXPECT_EQ(p.primaryColor, body.GetBehaviour<SpinnerInside>()->GetPrimaryColor());
  EXPECT_EQ(p.colors.size() >= 3, true);
  Quat lean = Quat::AngleAxis(10, Vec3::Right());
  // Compares only the tilt from the vertical, about 0.985 for 10 degrees. A turn of the rig about
  // the vertical axis does not affect it.
  EXPECT_NEAR(Dot(Vec3::Up(), rig.LocalRotation() * Vec3::Up()), Dot(Vec3::Up(), lean * Vec3::Up()), 1e-5f);

  // The capture has to exist before the call to catch its message. There are two skins, 0 and 1,
  // so 7 is out of range.
  LogCapture log;
  p.ChangeGfx(7);
  EXPECT_EQ(p.parts.gfx.Get(), &body) << "an unknown skin keeps the body";
  EXPECT_FALSE(log.Lines().empty());
}

TEST_F(PlayerSpinner, TheDragTurnsItTowardsTheMoverOnlyWhileItsColliderIsLive) {
  PlayerScript& p = Player();
  EXPECT_FALSE(p.canMove);
  Node& mover = game.GetWorld().CreateNode("Mover");
  mover.SetPosition(p.GetNode().Position() + Vec3{5, 0, 0});
  p.Steer(mover);
  EXPECT_TRUE(p.canMove) << "the first drag in play lets it move";
  EXPECT_NEAR(Dot(p.GetNode().Forward(), {1, 0, 0}), 1, 1e-4f);
  // Both kinds of death switch this collider off, so turning it off by hand stands in for a dead
  // spinner.
  p.parts.gfxCol->SetEnabled(false);
  // At right angles to the current heading: had it turned, the product below would be 0 and not 1.
  mover.SetPosition(p.GetNode().Position() + Vec3{0, 0, -5});
  p.Steer(mover);
  EXPECT_NEAR(Dot(p.GetNode().Forward(), {1, 0, 0}), 1, 1e-4f) << "a dead spinner does not turn";
}

}  // namespace
}  // namespace sf
