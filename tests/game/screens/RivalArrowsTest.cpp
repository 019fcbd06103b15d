// The arrows at the screen's edge that point at rivals the camera does not
// see: where an arrow sits and which way it points, its fade as the bot comes
// back into view, and that none shows for a fallen bot or outside play. Also
// where on the inset border an arrow lands for a given direction.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/screens/RivalArrows.h"
#include "game/screens/ScreenEdge.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// --- the border the arrows run along ---------------------------------------------------

struct EdgeCase {
  const char* what;
  Vec2 direction;
  Vec2 position;
  float degrees;
};

// A 1000 x 2000 canvas kept 50 from the sides and bottom and 200 from the top.
constexpr Vec2 kCanvas{1000, 2000};
constexpr EdgeInsets kInsets{50, 50, 50, 200};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }

class EdgeSpotCase : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeSpotCase, LiesOnTheInsetBorderAlongTheLineFromTheCentre) {
  const EdgeCase& c = GetParam();
  EdgeSpot spot = EdgeSpotTowards(kCanvas, kInsets, c.direction);
  EXPECT_NEAR(spot.position.x, c.position.x, 0.01f) << c.what;
  EXPECT_NEAR(spot.position.y, c.position.y, 0.01f) << c.what;
  EXPECT_NEAR(spot.degrees, c.degrees, 0.01f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ScreenEdge, EdgeSpotCase,
    ::testing::Values(EdgeCase{"right", {3, 0}, {450, 0}, 0}, EdgeCase{"left", {-0.5f, 0}, {-450, 0}, 180},
                      EdgeCase{"up, under the top bar", {0, 7}, {0, 800}, 90},
                      EdgeCase{"down", {0, -1}, {0, -950}, -90},
                      // Steeper than the corner: the top edge, x scaled along the same line.
                      EdgeCase{"up and right", {1, 4}, {200, 800}, 75.9638f},
                      // Flatter than the corner: the side edge.
                      EdgeCase{"right and a little down", {2, -1}, {450, -225}, -26.5651f},
                      EdgeCase{"no direction at all: up", {0, 0}, {0, 800}, 90}),
    CaseWhat());

TEST(ScreenEdge, InsetsLargerThanTheScreenKeepTheSpotOnTheCentreLine) {
  EdgeSpot spot = EdgeSpotTowards({100, 100}, {80, 80, 80, 80}, {1, 1});
  EXPECT_NEAR(spot.position.x, 0, 0.01f);
  EXPECT_NEAR(spot.position.y, 0, 0.01f);
}

// --- the arrows in a match -------------------------------------------------------------

class RivalArrowsInPlay : public ScreensFixture {
 protected:
  RivalArrows& Arrows() {
    auto found = game.GetWorld().FindBehaviours<RivalArrows>();
    if (found.empty()) throw std::runtime_error("there are no rival arrows");
    return *found.front();
  }
  EnemyScript& SomeBot() {
    auto bots = game.GetWorld().FindBehaviours<EnemyScript>();
    if (bots.empty()) throw std::runtime_error("there are no bots");
    return *bots.front();
  }
  Node& Player() { return *PlayersSpawner::Instance()->playerSpawned.Get(); }
  const Camera& MainCamera() { return *MainCameraOf(game.GetWorld()); }
  /// Pins the bot where `offset` takes it from the player, level with where it stands (it
  /// neither drives nor falls there).
  void Pin(EnemyScript& bot, Vec3 offset) {
    if (Rigidbody* body = bot.rb.Get()) body->isKinematic = true;
    Vec3 at = Player().Position() + offset;
    at.y = bot.GetNode().Position().y;
    bot.GetNode().SetPosition(at);
  }
  /// The camera's right and forward, flat on the ground.
  Vec3 Flat(Vec3 v) { return Vec3{v.x, 0, v.z}.Normalized(); }
  /// Whether the arrow shows, and how strongly.
  float Alpha(const EnemyScript& bot) {
    UiImage* arrow = Arrows().ArrowOf(bot);
    if (!arrow || !arrow->GetNode().ActiveInHierarchy()) return 0;
    return arrow->color.a;
  }
  RectTransform& ArrowRect(const EnemyScript& bot) {
    UiImage* arrow = Arrows().ArrowOf(bot);
    if (!arrow) throw std::runtime_error("the bot has no arrow");
    return *arrow->GetNode().GetBehaviour<RectTransform>();
  }
  float Aspect() {
    Vec2 s = game.GetApp().GetInput().ScreenSize();
    return s.x / s.y;
  }
};

struct Bearing {
  const char* what;
  float right, ahead;  ///< the bot's offset from the player along the camera's flat right and forward
  Vec2 screen;
};

void PrintTo(const Bearing& b, std::ostream* os) { *os << b.what; }

constexpr Vec2 kTall{540, 960}, kWide{960, 540};

class RivalArrowBearing : public RivalArrowsInPlay, public ::testing::WithParamInterface<Bearing> {};

TEST_P(RivalArrowBearing, PointsFromTheScreenEdgeAtABotOutOfView) {
  const Bearing& b = GetParam();
  Boot(1, b.screen);
  PlayToStart();
  EnemyScript& bot = SomeBot();
  const Node& eye = MainCamera().GetNode();
  Pin(bot, Flat(eye.Right()) * b.right + Flat(eye.Forward()) * b.ahead);
  game.RunFor(0.3);
  ASSERT_FALSE(bot.Dead());
  ASSERT_FALSE(InView(MainCamera(), bot.GetNode().Position(), Aspect())) << b.what;
  EXPECT_FLOAT_EQ(Alpha(bot), 1) << "faded in fully";

  RectTransform& rect = ArrowRect(bot);
  Vec2 canvas = Arrows().GetNode().GetBehaviour<RectTransform>()->Size();
  const EdgeInsets& in = Arrows().insets;
  Vec2 at = rect.anchoredPosition;
  bool onSide = std::abs(std::abs(at.x) - (canvas.x / 2 - in.left)) < 0.5f;
  bool onTop = std::abs(at.y - (canvas.y / 2 - in.top)) < 0.5f;
  bool onBottom = std::abs(at.y + (canvas.y / 2 - in.bottom)) < 0.5f;
  EXPECT_TRUE(onSide || onTop || onBottom) << "on the inset border, not at " << at.x << ", " << at.y;
  float placed = std::atan2(at.y, at.x) * kRadToDeg;
  EXPECT_NEAR(rect.Rotation(), placed, 0.5f) << "turned along the line from the centre";

  // That line runs towards where the bot is on the camera's screen.
  ViewportPoint seen = WorldToViewport(MainCamera(), bot.GetNode().Position(), Aspect());
  if (seen.inFront) {
    float towards = std::atan2((seen.y - 0.5f) * canvas.y, (seen.x - 0.5f) * canvas.x) * kRadToDeg;
    EXPECT_NEAR(placed, towards, 0.5f);
  }
  // And the side of the screen is the bot's side.
  if (b.right != 0) {
    EXPECT_EQ(at.x > 0, b.right > 0);
  }
  if (b.ahead != 0) {
    EXPECT_EQ(at.y > 0, b.ahead > 0);
  }

  Color tint = Arrows().ArrowOf(bot)->color;
  EXPECT_EQ((Color{tint.r, tint.g, tint.b, 1}),
            (Color{bot.primaryColor.r, bot.primaryColor.g, bot.primaryColor.b, 1}))
      << "in the bot's own colour";
}

INSTANTIATE_TEST_SUITE_P(
    RivalArrows, RivalArrowBearing,
    ::testing::Values(Bearing{"far right", 60, 0, kTall}, Bearing{"far left", -60, 0, kTall},
                      Bearing{"far ahead", 0, 60, kTall}, Bearing{"behind, past the camera", 0, -60, kTall},
                      Bearing{"behind and left", -30, -30, kTall}, Bearing{"far right, wide", 60, 0, kWide},
                      Bearing{"far ahead, wide", 0, 60, kWide},
                      Bearing{"behind and right, wide", 30, -30, kWide}),
    CaseWhat());

TEST_F(RivalArrowsInPlay, FadesOutInAFifthOfASecondAsTheBotComesIntoView) {
  Boot();
  PlayToStart();
  // Nobody else bumps the player meanwhile: the camera stays put.
  for (EnemyScript* other : game.GetWorld().FindBehaviours<EnemyScript>())
    if (Rigidbody* body = other->rb.Get()) body->isKinematic = true;
  EnemyScript& bot = SomeBot();
  Pin(bot, Flat(MainCamera().GetNode().Right()) * 60);
  game.RunFor(0.3);
  ASSERT_FLOAT_EQ(Alpha(bot), 1);
  Pin(bot, Flat(MainCamera().GetNode().Right()) * 1.5f);  // next to the player: in view
  game.RunFor(0.1);
  ASSERT_TRUE(InView(MainCamera(), bot.GetNode().Position(), Aspect()));
  EXPECT_GT(Alpha(bot), 0.3f) << "still fading";
  EXPECT_LT(Alpha(bot), 0.7f) << "halfway out after a tenth of a second";
  game.RunFor(0.12);
  EXPECT_EQ(Alpha(bot), 0) << "gone once the bot is in view";
  EXPECT_FALSE(Shown(Arrows().ArrowOf(bot)->GetNode().Name()));
}

TEST_F(RivalArrowsInPlay, NoneForAFallenBotNorBeforeOrAfterPlay) {
  Boot();
  Tap("playButton");
  game.RunFor(1.8);  // the bots are in, the match has not started
  ASSERT_EQ(GameManager::GetGameState(), GameState::Tutorial);
  std::vector<EnemyScript*> bots = game.GetWorld().FindBehaviours<EnemyScript>();
  ASSERT_GE(bots.size(), 2u);
  Vec3 far = Flat(MainCamera().GetNode().Right()) * 60;
  Pin(*bots[0], far);
  Pin(*bots[1], far * -1);
  game.RunFor(0.3);
  EXPECT_EQ(Alpha(*bots[0]), 0) << "no arrow while the banner plays";

  for (int frame = 0; frame < 120 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
  ASSERT_EQ(GameManager::GetGameState(), GameState::Start);
  game.RunFor(0.3);
  ASSERT_FLOAT_EQ(Alpha(*bots[0]), 1);
  ASSERT_FLOAT_EQ(Alpha(*bots[1]), 1);

  // One bot drops into the water, out of view: its arrow goes at once, the other's stays.
  if (Rigidbody* body = bots[0]->rb.Get()) body->isKinematic = false;
  bots[0]->GetNode().SetPosition(Player().Position() + far + Vec3{0, -20, 0});
  for (int frame = 0; frame < 10 && !bots[0]->Dead(); ++frame) game.Step();
  ASSERT_TRUE(bots[0]->Dead());
  game.Step();
  EXPECT_EQ(Alpha(*bots[0]), 0) << "no arrow for a fallen bot";
  EXPECT_FLOAT_EQ(Alpha(*bots[1]), 1);

  FallOff();  // the match is lost: play is over
  game.Step();
  EXPECT_EQ(Alpha(*bots[1]), 0) << "no arrow once play is over";
}

}  // namespace
}  // namespace sf::test
