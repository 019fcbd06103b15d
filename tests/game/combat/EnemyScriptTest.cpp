// The bots: start values, goal choice and the hole test, pushes and their
// thresholds, hazards, the fall test, the kill credit with its kill-feed
// rows, growth, the timed steps after a death, pause and resume, and the
// bots that run out of colour sets or targets.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/RandomPoint.h"
#include "game/combat/SpinnerDrive.h"
#include "tests/game/combat/SpinnerFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::SpinnerFixture;

// Length of one physics step in seconds. The expected velocities below are force * kStep / mass,
// so it has to equal the step that PhysicsStep() runs.
constexpr float kStep = 0.02f;
// Far above the platform, where spinners rest at about 0.5, so that no contact with the ground
// alters the velocities being measured.
constexpr Vec3 kHigh{0, 40, 0};

class Bot : public SpinnerFixture {
 protected:
  void SetUp() override {
    SpinnerFixture::SetUp();
    BootFull();
    PlayToStart();
    for (EnemyScript* bot : Bots()) bot->alive = false;  // hold still unless a test lets one go
    ASSERT_GE(Bots().size(), 3u);
  }
  EnemyScript& Victim() { return *Bots()[0]; }
  EnemyScript& Other() { return *Bots()[1]; }
  /// `hitter` touches the victim facing away from it (no push, so nothing moves).
  void Touch(Node& hitter) {
    Vec3 away = hitter.Position() - Victim().GetNode().Position();
    away.y = 0;
    // Facing straight away gives a facing of -1, below the -0.4 from which a bot is pushed. If
    // both stand on the same spot there is no direction to turn to, so any fixed one is used.
    hitter.SetRotation(Quat::LookRotation(away.SqrLength() > 1e-6f ? away : Vec3::Forward()));
    Victim().OnCollisionEnter(HitBy(hitter));
  }
  /// Drops the victim into the water and runs the frames its fall test needs.
  void Fall(EnemyScript& bot) {
    // SetUp switched the bots off, so the one that is to fall is made alive again. Its x and z are
    // kept and only the height changes.
    bot.alive = true;
    bot.GetNode().SetPosition({bot.GetNode().Position().x, -20, bot.GetNode().Position().z});
    game.Step(EnemyScript::kFallFrames);
    ASSERT_TRUE(bot.Dead());
  }
  Node& PlayerNode() { return Player().GetNode(); }
};

TEST_F(Bot, StartsWithTheTuningAndItsNameAndFlagOnTheLabel) {
  EnemyScript& b = Victim();
  EXPECT_EQ(b.power, 6000);
  EXPECT_EQ(b.maxSpeed, 5);
  EXPECT_EQ(b.strong, 500);
  EXPECT_FLOAT_EQ(b.impactDur, 0.3f);
  EXPECT_EQ(b.impactToAdd, 75);
  EXPECT_EQ(b.aggressivity, 30);
  EXPECT_EQ(b.nameText->text, "<sprite=" + std::to_string(b.flag) + "> " + b.GetNode().Name());
  ASSERT_TRUE(b.parts.gfx);
  EXPECT_EQ(b.parts.gfx->Tag(), K::Tag::Enemy);
  EXPECT_TRUE(b.nma->Mesh() != nullptr) << "plans on the platform's navigation mesh";
}

TEST_F(Bot, AfterItsFirstKillItDrivesWithPower1400AndGrowsByTheVictimsScore) {
  EnemyScript& b = Victim();
  b.countKill = 1;
  float strong = b.strong;
  Vec3 scale = b.GetNode().LocalScale();
  b.IncreaseStrong(2);
  // 225 is 3 times the impactToAdd of 75, and the kill count rises by the same 3, from 1 to 4, for
  // an argument of 2.
  EXPECT_FLOAT_EQ(b.strong, strong + 225);
  EXPECT_EQ(b.countKill, 4);
  EXPECT_EQ(b.power, 1400);
  EXPECT_EQ(b.aggressivity, 40);
  EXPECT_EQ(Effects("SizeIncrease"), 1);
  EXPECT_EQ(camera->Count("ZoomOut 2"), 0) << "no zoom for bots";
  game.RunFor(0.25);
  EXPECT_NEAR(b.GetNode().LocalScale().y, scale.y + 0.42f, 1e-4f);
}

struct GoalCase {
  const char* name;
  int aggressivity;
  // Forcing a point bypasses the draw only together with seekPoint: with seekPoint false, no
  // wander point is chosen even at aggressivity 0, as the last row shows.
  bool forcePoint;
  bool seekPoint;
  // Bounds for a random draw. At aggressivity 30 about 210 of 300 choices are points, with a
  // standard deviation near 8, so 180 to 240 leaves almost four deviations on either side. The
  // other rows are certain and allow a single value.
  int minPoints, maxPoints;  // of 300 choices
};

class BotGoals : public Bot, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(BotGoals, AggressivityDecidesBetweenWanderPointsAndSpinners) {
  const GoalCase& c = GetParam();
  EnemyScript& b = Victim();
  b.holeLayer = 0;  // no hole test: only the draw decides
  b.aggressivity = c.aggressivity;
  int points = 0;
  for (int i = 0; i < 300; ++i) {
    b.ChangeGoal(c.forcePoint, c.seekPoint);
    ASSERT_NE(b.target(), nullptr);
    bool isSpinner = b.target()->GetBehaviour<EnemyScript>() || b.target()->GetBehaviour<PlayerScript>();
    // Checked on every draw: the flag must agree with the kind of target, because steering treats
    // a wander point and a chase differently.
    EXPECT_EQ(!isSpinner, b.focusPoint);
    if (b.focusPoint) ++points;
  }
  EXPECT_GE(points, c.minPoints);
  EXPECT_LE(points, c.maxPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BotGoals,
    ::testing::Values(GoalCase{"SomewhatAggressiveDraws", 30, false, true, 180, 240} /* about 70 % */,
                      GoalCase{"FullyAggressiveSeeksSpinners", 100, false, true, 0, 0},
                      GoalCase{"ForcedPointSomewhatAggressive", 30, true, true, 300, 300},
                      GoalCase{"ForcedPointFullyAggressive", 100, true, true, 300, 300},
                      GoalCase{"ForcedPointWithoutSeeking", 0, true, false, 0, 0}),
    test::CaseName());

class BotHoleTest : public Bot {
 protected:
  /// A hole wall right beside the bot, between it and everything else.
  void WallOff(EnemyScript& b) {
    Float(b.GetNode(), {-80, 5, 0});
    Node& wall = game.GetWorld().CreateNode("HoleWall");
    wall.SetLayer(Layers::Hole);
    wall.SetPosition({-78, 5, 0});
    auto& box = wall.AddBehaviour<BoxCollider>();
    // The wall spans x from -78.25 to -77.75, just beside the bot at -80, and is 200 high and
    // wide, so the straight way to anything on the platform crosses it.
    box.size = {0.5f, 200, 200};
    box.isTrigger = true;
    PhysicsStep();
  }
  Node& AWanderPoint() { return *Spawner().fakeTargets->randomPoints.front(); }
};

TEST_F(BotHoleTest, AGoalAcrossAHoleTurnsIntoASpinnerAndTheRechoicesStopAtTheFifth) {
  EnemyScript& b = Victim();
  WallOff(b);
  // From 0, four assignments are tested and turned down, which brings the counter to 4; the fifth
  // goes through untested and sets it back to 0. Without that limit a bot walled off on this side
  // would choose for ever.
  b.randomTargetSafeCounter = 0;
  b.SetTarget(&AWanderPoint());
  ASSERT_NE(b.target(), nullptr);
  EXPECT_FALSE(b.focusPoint) << "turned to a spinner";
  EXPECT_EQ(b.target()->GetBehaviour<RandomPoint>(), nullptr);
  EXPECT_EQ(b.randomTargetSafeCounter, 0) << "four tested choices, the fifth let through";
}

TEST_F(BotHoleTest, EveryFifthAssignmentSkipsTheTest) {
  EnemyScript& b = Victim();
  WallOff(b);
  // At 4 the next assignment is the fifth, so the wander point is kept although the wall is in the
  // way.
  b.randomTargetSafeCounter = 4;
  b.SetTarget(&AWanderPoint());
  EXPECT_EQ(b.target(), &AWanderPoint()) << "aims across the hole";
  EXPECT_EQ(b.randomTargetSafeCounter, 0);
  // The wall still stands, but with no layer to look for the test finds nothing, so this
  // assignment is tested and passes.
  b.holeLayer = 0;
  b.SetTarget(&AWanderPoint());
  EXPECT_EQ(b.target(), &AWanderPoint());
  EXPECT_EQ(b.randomTargetSafeCounter, 1) << "a clear way counts one tested assignment";
}

struct BotPushCase {
  const char* name;
  int countKill;
  // Cosine of the angle between the hitter's forward and its direction to the bot: 1 is head-on,
  // -1 is turned away.
  float facing;  // of the hitter towards the bot
  // Share of the hitter's strong that arrives. Each kill of the bot takes off 0.1: 3 kills leave
  // 0.7, 10 leave nothing, and 11 give -0.1, a pull towards the hitter. A facing below -0.4 gives
  // 0.
  float factor;
};

class BotPush : public Bot, public ::testing::WithParamInterface<BotPushCase> {};

TEST_P(BotPush, TheReceivedPushFollowsFacingAndKills) {
  const BotPushCase& c = GetParam();
  EnemyScript& b = Victim();
  Node& hitter = Other().GetNode();
  // The hitter 3 m along -Z of the bot, turned so its facing towards the bot is c.facing.
  Float(b.GetNode(), kHigh);
  // Completes a unit vector whose z is the wanted cosine, as the bot lies along +Z from the
  // hitter. A facing of -0.5 gives a side of about 0.87. The max keeps rounding from putting a
  // negative number under the root.
  float side = std::sqrt(std::max(0.0f, 1 - c.facing * c.facing));
  Float(hitter, kHigh + Vec3{0, 0, -3}, {side, 0, c.facing});
  // Starting from rest, whatever speed the bot has after the step comes from the push.
  BodyOf(b).SetVelocity(Vec3::Zero());
  b.countKill = c.countKill;
  b.OnCollisionEnter(HitBy(hitter));
  EXPECT_FALSE(b.nma->Enabled()) << "no planning inside the impact window";
  PhysicsStep();
  // Projected on the hitter's forward, so the pull at 11 kills shows up as a negative gain.
  float gained = Dot(BodyOf(b).Velocity(), hitter.Forward());
  // One step of a constant force gives force * time / mass, so a strong of 500 yields 500 * 0.02 =
  // 10 divided by the mass.
  float full = Other().strong * kStep / BodyOf(b).mass;
  EXPECT_NEAR(gained, full * c.factor, std::abs(full) * 0.03f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FacingAndKills, BotPush,
                         ::testing::Values(BotPushCase{"FacingNoKills", 0, 1, 1},
                                           BotPushCase{"SlightlyAwayNoKills", 0, -0.3f, 1},
                                           BotPushCase{"TurnedAwayNoKills", 0, -0.5f, 0},
                                           BotPushCase{"FacingThreeKills", 3, 1, 0.7f},
                                           BotPushCase{"FacingTenKills", 10, 1, 0},
                                           BotPushCase{"FacingElevenKills", 11, 1, -0.1f}),
                         test::CaseName());

// Calls the calculation directly, without a world, so the bound can be tested to a hundredth on
// either side; -0.4 itself still pushes.
TEST(BotFacingThreshold, PushesFromMinusPointFourOn) {
  auto push = [](float facing) {
    return SpinnerDrive::PushStrength(500, facing, EnemyScript::kBackThreshold, 0, 0,
                                      EnemyScript::kPushStepPerKill);
  };
  EXPECT_EQ(push(-0.41f), 0);
  EXPECT_EQ(push(-0.4f), 500);
  EXPECT_EQ(push(-0.39f), 500);
}

TEST_F(Bot, TheImpactWindowBringsPlanningBackWithAFreshWanderPoint) {
  EnemyScript& b = Victim();
  b.focusPoint = true;
  b.alive = true;
  Touch(Other().GetNode());
  EXPECT_FALSE(b.limitSpeed);
  EXPECT_FALSE(b.nma->Enabled());
  // Held still while the window runs out; 0.35 s is just over the impactDur of 0.3. The speed
  // limit returns even so, while planning is checked only after frames with the bot alive again.
  b.alive = false;
  game.RunFor(0.35);
  EXPECT_TRUE(b.limitSpeed);
  b.alive = true;
  game.Step(2);
  EXPECT_TRUE(b.nma->Enabled());
}

TEST_F(Bot, AHazardBouncesItBackWithoutShakeOrPulseAndKeepsItPlanning) {
  EnemyScript& b = Victim();
  Float(b.GetNode(), kHigh, {1, 0, 0});
  BodyOf(b).SetVelocity(Vec3::Zero());
  Node& hazard = game.GetWorld().CreateNode("Hazard");
  hazard.SetTag(K::Tag::Hurdle);
  int warnings = Pulses(HapticPulse::Warning);
  b.OnCollisionEnter(HitBy(hazard));
  PhysicsStep();
  // The bot faces +X, so a bounce straight back shows as a negative x velocity.
  EXPECT_NEAR(BodyOf(b).Velocity().x, -SpinnerDrive::kHazardBounce * kStep / BodyOf(b).mass, 1.0f);
  // Unlike a hit from another spinner, which switches planning off for the impact window.
  EXPECT_TRUE(b.nma->Enabled());
  EXPECT_EQ(Effects("Explosion"), 1);
  EXPECT_EQ(camera->Count("Shake"), 0);
  EXPECT_EQ(Pulses(HapticPulse::Warning), warnings);
}

TEST_F(Bot, AHeavyImpactFromThePlayerBuzzesAndShakes) {
  EnemyScript& b = Victim();
  Player().countKill = 1;
  Player().fakeKill = 1;
  int warnings = Pulses(HapticPulse::Warning);
  // The player touches facing away, so there is no push; the pulse, the shake and the fire trail
  // must come from the contact alone.
  Touch(PlayerNode());
  EXPECT_TRUE(b.playerTouch);
  EXPECT_EQ(Pulses(HapticPulse::Warning), warnings + 1);
  EXPECT_EQ(camera->Count("Shake"), 1);
  EXPECT_TRUE(b.GetNode().Find("FireTrail03")->GetBehaviour<ParticleSystem>()->IsPlaying());
}

TEST_F(Bot, ItFallsOnlyOffThePlatformOnTheThirdFrameInARowAndIsCountedOnce) {
  EnemyScript& b = Victim();
  int dead = 0;
  b.OnDie.Add(test::AnyKey(&dead), [&dead](Node*) { ++dead; });
  b.alive = true;
  Vec3 rest = b.GetNode().Position();
  // Pressed into the platform by a bump, for as long as it lasts: over the top, not a fall.
  for (int frame = 0; frame < 10; ++frame) {
    // Put back on every frame because physics would lift it out again. Ten frames are well over
    // kFallFrames, so depth alone would have counted as a fall.
    b.GetNode().SetPosition(rest - Vec3{0, 0.3f, 0});
    game.Step();
  }
  EXPECT_EQ(dead, 0) << "pressed into the platform";
  // A negative value means that no count of frames below is running.
  EXPECT_LT(b.belowSince, 0);
  // Over the sea, just below its resting height for two frames, then back: not yet a fall.
  const Vec3 sea{80, rest.y - 0.1f, 0};
  // One frame short of a fall. Returning to rest must clear the count, or the next frame off the
  // platform would already be the third.
  for (int frame = 0; frame < EnemyScript::kFallFrames - 1; ++frame) {
    b.GetNode().SetPosition(sea);
    game.Step();
  }
  EXPECT_EQ(dead, 0);
  b.GetNode().SetPosition(rest);
  game.Step();
  EXPECT_LT(b.belowSince, 0) << "the count starts again";
  for (int frame = 0; frame < EnemyScript::kFallFrames; ++frame) {
    // Checked before each step, so a death on the first or second frame off would be caught, and
    // not just a wrong total.
    EXPECT_EQ(dead, 0) << "frame " << frame << " off";
    b.GetNode().SetPosition(sea);
    game.Step();
  }
  EXPECT_EQ(dead, 1);
  ASSERT_TRUE(b.outSpot.has_value());
  EXPECT_FALSE(b.outSpot->onPlatform);
  EXPECT_FALSE(b.outSpot->blast);
  EXPECT_EQ(Spawner().playersDead(), 1);
  EXPECT_FALSE(b.Enabled()) << "no more steering";
  EXPECT_FALSE(b.randomTarget);
  game.Step(5);
  EXPECT_EQ(dead, 1);
}

TEST_F(Bot, AReferenceHeightDueInMidBounceIsTakenWhenTheBotLands) {
  EnemyScript& b = Victim();
  Vec3 rest = b.GetNode().Position();
  float restingReference = b.initY;
  // Thrown up by a contact just as play resumes: the reference height is due, but not up here.
  b.GetNode().SetPosition(rest + Vec3{0, 0.3f, 0});
  // Pausing and starting again makes a new reference height due. Taken here it would be 0.3 too
  // high, and the landing would then look like a drop below it.
  SetState(GameState::Pause);
  SetState(GameState::Start);
  EXPECT_NEAR(b.initY, restingReference, 1e-4f) << "no reference taken in the air";
  b.GetNode().SetPosition(rest);
  game.Step();
  EXPECT_FALSE(b.Dead()) << "landing on the platform is not a fall";
  EXPECT_NEAR(b.initY, rest.y, 0.01f) << "the reference is taken on landing";
}

struct DropCase {
  const char* what;
  Vec3 from;  // where a new bot is made, in the air
  bool falls;
};

class BotDroppingIn : public Bot, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BotDroppingIn, IsJudgedByItsLandingNotByTheHeightItWasMadeAt) {
  const DropCase& c = GetParam();
  // Made in the middle of the match, so it has no resting height yet; a reference taken at its
  // starting height of 2 would make a normal landing at 0.5 look like a fall.
  Node& node = game.GetWorld().Instantiate(Spawner().enemyPrefab, c.from, Quat{});
  game.Step();
  EnemyScript& late = *node.GetBehaviour<EnemyScript>();
  SetState(GameState::Pause);
  SetState(GameState::Start);  // play starts while it is still in the air
  late.limitSpeed = false;     // no drive: the drop alone is judged
  game.RunFor(1.5);
  EXPECT_EQ(late.Dead(), c.falls) << c.what << ", now at height " << late.GetNode().Position().y;
  if (!c.falls) {
    EXPECT_NEAR(late.initY, 0.5f, 0.05f) << "its reference is its resting height";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BotDroppingIn,
    ::testing::Values(DropCase{"over the platform: it lands and plays", {0, 2, 2}, false},
                      DropCase{"over the sea: it falls", {80, 2, 0}, true}),
    test::CaseWhat());

TEST_F(Bot, DrivesLevelAlongAPathOnThePlatformSurface) {
  EnemyScript& b = Victim();
  Vec3 at = b.GetNode().Position();
  // Path corners lie on the surface, half a body below the bot's middle.
  Vec3 spot{at.x, 0, at.z}, corner{at.x + 4, 0, at.z + 3};
  b.SetTarget(&Other().GetNode());
  // The target is a spinner, but a chase would plan anew to where it stands and overwrite the path
  // set by hand below. As a wander goal the bot keeps these corners.
  b.focusPoint = true;
  b.path.corners = {spot, corner};
  b.nextPoint = corner;
  b.alive = true;
  game.Step();
  Vec3 forward = b.GetNode().Forward();
  EXPECT_NEAR(forward.y, 0, 1e-3f) << "a drive aimed at the surface would press the bot into the platform";
  // The corner is 4 along x and 3 along z away, a distance of 5, so the level direction is (4/5,
  // 3/5) = (0.8, 0.6).
  EXPECT_NEAR(forward.x, 0.8f, 0.01f);
  EXPECT_NEAR(forward.z, 0.6f, 0.01f);
}

struct CreditCase {
  const char* name;
  bool playerTouches;
  bool otherTouches;  // one second after the player
  // A contact is still remembered after 1.5 s and forgotten after 2.5 s. With both touching, the
  // player's contact is 2.5 s old at the fall and the other bot's 1.5 s, so the kill is the other
  // bot's.
  double waitAfter;   // from the last contact to the fall
  int credited;       // 0 nobody, 1 the player, 2 the other bot
};

class BotKillCredit : public Bot, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(BotKillCredit, TheLastSpinnerRememberedGetsTheKill) {
  const CreditCase& c = GetParam();
  EnemyScript& v = Victim();
  v.countKill = 1;
  game.Store().SetString(K::Prefs::Name, "Ana");
  // Gains are compared with this count, so the test does not depend on the bot starting at 0
  // kills.
  int otherKills = Other().countKill;
  if (c.playerTouches) Touch(PlayerNode());
  if (c.otherTouches) {
    game.RunFor(1.0);
    Touch(Other().GetNode());
  }
  game.RunFor(c.waitAfter);
  Fall(v);
  ASSERT_EQ(Rows().size(), 1u);
  KillFeedRow& row = *Rows()[0];
  EXPECT_EQ(row.name02, v.GetNode().Name());
  EXPECT_EQ(row.toColor, v.primaryColor);
  EXPECT_FALSE(row.meDead);
  switch (c.credited) {
    case 0:
      EXPECT_EQ(row.name01, "Suicide");
      EXPECT_EQ(row.byColor, Color::White());
      EXPECT_FALSE(row.mine);
      EXPECT_EQ(Player().countKill, 0);
      EXPECT_EQ(Other().countKill, otherKills);
      break;
    case 1:
      EXPECT_EQ(row.name01, "Ana");
      EXPECT_EQ(row.byColor, Player().primaryColor);
      EXPECT_TRUE(row.mine);
      EXPECT_EQ(Player().countKill, 1);
      EXPECT_EQ(Player().fakeKill, 1);
      break;
    case 2:
      EXPECT_EQ(row.name01, Other().GetNode().Name());
      EXPECT_EQ(row.byColor, Other().primaryColor);
      EXPECT_FALSE(row.mine);
      // The other bot gains the victim's count of 1 plus one more, so 2. The player gains only 1
      // for the same victim.
      EXPECT_EQ(Other().countKill, otherKills + 2);
      EXPECT_EQ(Other().power, 1400);
      EXPECT_EQ(Player().countKill, 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BotKillCredit,
                         ::testing::Values(CreditCase{"PlayerRemembered", true, false, 1.0, 1},
                                           CreditCase{"PlayerForgotten", true, false, 2.5, 0},
                                           CreditCase{"OtherBotLast", true, true, 1.5, 2},
                                           CreditCase{"BotForgotten", false, true, 2.5, 0},
                                           CreditCase{"Nobody", false, false, 0.1, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Bot, AfterDeathItSplashesThenFreezesDropsItsLabelAndSinks) {
  EnemyScript& b = Victim();
  BodyOf(b).useGravity = false;  // without its live collider it would drop through the platform
  // The second call must change nothing: a repeat would count the bot twice among the dead and
  // play the effect again.
  b.Explode();
  b.Explode();
  EXPECT_EQ(Spawner().playersDead(), 1) << "one death per bot";
  EXPECT_FALSE(b.parts.gfx->GetBehaviour<MeshRenderer>()->Enabled());
  EXPECT_EQ(Effects("Explode"), 1);
  EXPECT_FALSE(b.nma->Enabled());
  game.RunFor(0.95);
  EXPECT_EQ(Effects("Splash"), 1);
  Vec3 before = b.GetNode().Position();
  // The drop of 3 units checked below is expected of a bot that is still above this height when
  // the sinking step comes.
  ASSERT_GT(before.y, EnemyScript::kSinkBelow);
  game.RunFor(0.6);
  EXPECT_FALSE(b.nameText) << "the label goes";
  EXPECT_EQ(b.parts.gfx->Tag(), K::Tag::Untagged);
  EXPECT_NEAR(b.GetNode().Position().y, before.y - 3, 0.05f);
  EXPECT_EQ(BodyOf(b).constraints, RigidbodyConstraints::FreezePosition);
}

TEST_F(Bot, APauseKeepsTheVelocityForTheResume) {
  EnemyScript& b = Victim();
  BodyOf(b).SetVelocity({3, 0, 1});
  SetState(GameState::Pause);
  EXPECT_FALSE(b.alive);
  EXPECT_EQ(BodyOf(b).Velocity(), Vec3::Zero());
  EXPECT_EQ(b.savedVel, Vec3(3, 0, 1));
  SetState(GameState::Start);
  EXPECT_TRUE(b.alive);
  // No frame runs after the resume, so the saved velocity must return exactly, with no drive or
  // friction mixed in.
  EXPECT_EQ(BodyOf(b).Velocity(), Vec3(3, 0, 1));
}

// Does not build on Bot, whose SetUp already starts play: these tests boot for themselves, and one
// has to change the spawner between booting and play.
class BotEdges : public SpinnerFixture {};

TEST_F(BotEdges, BotsThatFindNoColourSetLeftReuseOneAndSaySo) {
  BootFull(6);
  // Must come before play starts, when the bots look for their colours; the empty list leaves
  // every one of them without a set of its own.
  Spawner().spinnerColors = SpinnerPalettes::Parse("[]");
  LogCapture log;
  PlayToStart();
  ASSERT_FALSE(Bots().empty());
  for (EnemyScript* b : Bots()) {
    ASSERT_TRUE(b->parts.gfx) << "every bot has a body";
    EXPECT_EQ(b->primaryColor, b->parts.Inside()->GetPrimaryColor());
  }
  int lines = 0;
  for (const std::string& line : log.Lines())
    if (line.find("reuses a colour set") != std::string::npos) ++lines;
  // One line per bot, so each reuse is reported and none twice.
  EXPECT_EQ(lines, static_cast<int>(Bots().size()));
}

TEST_F(BotEdges, ABotWithNoTargetStandsIdleButStillFallsAndIsCounted) {
  BootFull();
  PlayToStart();
  EnemyScript& b = *Bots().front();
  b.holeLayer = 0;
  // With no spinner roster to ask, there is nothing to chase.
  game.GetWorld().Destroy(&Spawner().GetNode());
  game.Step();
  int dead = 0;
  b.OnDie.Add(test::AnyKey(&dead), [&dead](Node*) { ++dead; });
  LogCapture log;
  // Asks for a spinner, not a point, and with the spawner destroyed there is no roster to pick one
  // from.
  b.ChangeGoal(false, false);
  EXPECT_TRUE(b.Idle());
  // Idle ends the steering only. The script has to stay enabled for its fall test to go on
  // running, unlike after a death, which disables it.
  EXPECT_TRUE(b.Enabled());
  EXPECT_TRUE(log.Has("Bot '" + b.GetNode().Name() + "' finds no target and stops steering"));
  b.GetNode().SetPosition({0, -20, 0});
  game.Step(EnemyScript::kFallFrames);
  EXPECT_EQ(dead, 1);
}

}  // namespace
}  // namespace sf
