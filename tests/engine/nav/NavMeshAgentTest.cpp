// The bots' planning agent on an arena laid out as the game lays it out: a
// platform scaled (s, s, 2.4) in its own axes and turned so its z is up, with
// the mesh's space on a child turned back to y up. Paths come back in world
// space, follow the platform as it shrinks, and a disabled agent plans
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/DiscSource.h"
#include "tests/engine/nav/NavGeometry.h"

namespace sf::test {
namespace {

constexpr float kFloorY = 0.1f;         // the top of the arena in the mesh's space
constexpr float kPlatformSize = 30.0f;  // the platform's scale before it shrinks
constexpr float kBodyHeight = 0.3f;     // a spinner's centre above the floor, in world units

class AgentOnPlatform : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DiscShape shape;
    shape.centre.y = kFloorY;
    shape.holes = {{0, 0, 0.12f}};
    mesh = NavMesh::Build(MakeDiscSource("centre-hole", shape));
  }
  static void TearDownTestSuite() { mesh.reset(); }

  void SetUp() override {
    ASSERT_TRUE(mesh);
    platform.SetLocalPosition({4, -2, 7});
    platform.SetLocalEulerAngles({-90, 0, 0});
    platform.SetLocalScale({kPlatformSize, kPlatformSize, 2.4f});
    space.SetLocalEulerAngles({90, 0, 0});
    agent.SetSurface(&space, mesh);
  }

  /// The world point over the mesh point (x, z), `lift` world units above the floor.
  Vec3 OverFloor(float x, float z, float lift = kBodyHeight) const {
    return space.TransformPoint({x, kFloorY, z}) + Vec3{0, lift, 0};
  }
  void Shrink(float size) { platform.SetLocalScale({size, size, 2.4f}); }

  static inline std::shared_ptr<const NavMesh> mesh;
  World world;
  Node& platform = world.CreateNode("Platform");
  Node& space = world.CreateNode("NavSurface", &platform);
  Node& bot = world.CreateNode("Bot");
  NavMeshAgent& agent = bot.AddBehaviour<NavMeshAgent>();
};

TEST_F(AgentOnPlatform, WorldPathIsTheMeshPathCarriedIntoWorldSpace) {
  bot.SetPosition(OverFloor(0.4f, 0.05f));
  const Vec3 target = OverFloor(-0.4f, -0.05f, 0);
  NavPath worldPath;
  ASSERT_TRUE(agent.CalculatePath(target, worldPath));
  EXPECT_EQ(worldPath.status, NavPathStatus::Complete);

  NavPath local;
  mesh->FindPath(space.InverseTransformPoint(bot.Position()), space.InverseTransformPoint(target), local);
  ASSERT_EQ(worldPath.corners.size(), local.corners.size());
  ASSERT_GE(worldPath.corners.size(), 3u) << "the path bends around the hole";
  for (size_t i = 0; i < worldPath.corners.size(); ++i)
    EXPECT_LT(Distance(worldPath.corners[i], space.TransformPoint(local.corners[i])), 1e-3f)
        << "corner " << i;
  // The corners lie on the platform's top, and the path keeps out of the hole in world units too.
  for (Vec3 corner : worldPath.corners) EXPECT_NEAR(corner.y, OverFloor(0, 0, 0).y, 0.05f);
  EXPECT_GT(ClosestApproach(worldPath.corners, OverFloor(0, 0, 0)), 0.12f * kPlatformSize);
}

TEST_F(AgentOnPlatform, ShrinkingThePlatformShrinksThePathWithIt) {
  const Vec3 localFrom{0.35f, kFloorY, 0.1f}, localTo{-0.3f, kFloorY, -0.2f};
  const Vec3 centre = OverFloor(0, 0, 0);
  std::vector<Vec3> firstLocal;
  float firstSpan = 0;
  for (float size : {30.0f, 22.5f, 15.0f, 6.0f}) {
    SCOPED_TRACE(size);
    Shrink(size);
    bot.SetPosition(space.TransformPoint(localFrom) + Vec3{0, kBodyHeight, 0});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath(space.TransformPoint(localTo), path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    std::vector<Vec3> local;
    for (Vec3 corner : path.corners) local.push_back(space.InverseTransformPoint(corner));
    const float span = FlatDistance(path.corners.back(), centre);
    if (firstLocal.empty()) {
      firstLocal = local;
      firstSpan = span;
      continue;
    }
    // Same corners in the mesh's space; in the world, closer to the centre by the scale.
    ASSERT_EQ(local.size(), firstLocal.size());
    for (size_t i = 0; i < local.size(); ++i)
      EXPECT_LT(Distance(local[i], firstLocal[i]), 1e-4f) << "corner " << i;
    EXPECT_NEAR(span / firstSpan, size / kPlatformSize, 1e-3f);
  }
}

TEST_F(AgentOnPlatform, ABotStandingStillFallsOffTheMeshAsThePlatformShrinks) {
  bot.SetPosition(OverFloor(0.45f, 0));  // near the rim at full size
  EXPECT_TRUE(agent.IsOnNavMesh());
  Shrink(kPlatformSize * 0.8f);  // the rim is now well inside the bot's spot
  EXPECT_FALSE(agent.IsOnNavMesh());
  NavPath path;
  EXPECT_FALSE(agent.CalculatePath(OverFloor(-0.3f, 0), path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);

  bot.SetPosition(OverFloor(0, 0.02f));  // over the hole
  EXPECT_FALSE(agent.IsOnNavMesh());
  bot.SetPosition(OverFloor(0.3f, 0.1f));
  EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(AgentOnPlatform, AnAgentThatIsNotLivePlansNothing) {
  struct Case {
    const char* name;
    std::function<void(bool)> setLive;
  };
  const Case cases[] = {
      {"agent disabled", [&](bool live) { agent.SetEnabled(live); }},
      {"bot deactivated", [&](bool live) { bot.SetActive(live); }},
  };
  bot.SetPosition(OverFloor(0.3f, 0.2f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setLive(false);
    NavPath path{NavPathStatus::Complete, {Vec3{}, Vec3{}}};  // left over from an earlier query
    EXPECT_FALSE(agent.CalculatePath(OverFloor(-0.3f, -0.2f), path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(agent.IsOnNavMesh());

    c.setLive(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.CalculatePath(OverFloor(-0.3f, -0.2f), path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
  }
}

TEST_F(AgentOnPlatform, SimulatedPositionHoldsForTheFrameThenFollowsTheNode) {
  bot.SetPosition(OverFloor(0.3f, 0.2f));
  EXPECT_EQ(agent.NextPosition(), bot.Position());
  bot.SetPosition(OverFloor(0.25f, -0.1f));  // read live, not sampled
  EXPECT_EQ(agent.NextPosition(), bot.Position());

  const Vec3 nodeAt = bot.Position();
  const Vec3 setAt = OverFloor(-0.3f, 0.1f);
  agent.SetNextPosition(setAt);
  EXPECT_EQ(agent.NextPosition(), setAt);
  EXPECT_EQ(bot.Position(), nodeAt) << "the agent never moves its node";
  NavPath path;
  ASSERT_TRUE(agent.CalculatePath(OverFloor(-0.3f, -0.3f), path));
  EXPECT_LT(FlatDistance(path.corners.front(), setAt), 1e-3f) << "plans from the set point";

  world.Frame(1.0 / 60.0);
  EXPECT_EQ(agent.NextPosition(), nodeAt);
  EXPECT_EQ(bot.Position(), nodeAt);

  // An agent asked to update its node's position takes the node along.
  agent.updatePosition = true;
  agent.SetNextPosition(setAt);
  EXPECT_TRUE(Distance(bot.Position(), setAt) < 1e-5f);
}

TEST_F(AgentOnPlatform, WithoutASurfaceItWarnsOnceAndPlansNothing) {
  bot.SetPosition(OverFloor(0.3f, 0.2f));
  struct Case {
    const char* name;
    std::function<void()> loseSurface;
  };
  const Case cases[] = {
      {"no mesh", [&] { agent.SetSurface(&space, nullptr); }},
      {"surface node destroyed",
       [&] {
         world.Destroy(&space);
         world.Frame(1.0 / 60.0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    agent.SetSurface(&space, mesh);
    const Vec3 target = OverFloor(-0.3f, 0);
    c.loseSurface();
    LogCapture log;
    NavPath path;
    EXPECT_FALSE(agent.CalculatePath(target, path));
    EXPECT_FALSE(agent.CalculatePath(target, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("'Bot' has no surface"));
  }
}

TEST_F(AgentOnPlatform, DisablingForgetsThePathButKeepsTheStopFlag) {
  bot.SetPosition(OverFloor(0.3f, 0.2f));
  NavPath path;
  ASSERT_TRUE(agent.CalculatePath(OverFloor(-0.3f, -0.2f), path));
  EXPECT_FALSE(agent.HasPath()) << "calculating a path does not make the agent follow it";
  agent.SetPath(path);
  EXPECT_TRUE(agent.HasPath());
  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());

  agent.SetPath(path);
  agent.SetStopped(true);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_TRUE(agent.IsStopped());
}

}  // namespace
}  // namespace sf::test
