// The launch's mesh cache: one build per shape key however often a mesh is
// asked for, no source generated again once its key is cached, and failed
// builds not remembered.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "tests/engine/nav/DiscSource.h"

namespace sf::test {
namespace {

class MeshCache : public ::testing::Test {
 protected:
  NavMeshCache cache;
  int sourcesMade = 0;

  /// A source maker that counts its calls.
  std::function<NavMeshSource()> Maker(DiscShape shape) {
    return [this, shape] {
      ++sourcesMade;
      return MakeDiscSource("ignored", shape);
    };
  }
};

TEST_F(MeshCache, BuildsEachKeyOnce) {
  const NavMeshSource plain = MakeDiscSource("plain", DiscShape{});
  const NavMeshSource holes = MakeDiscSource("holes", ThreeHoleArena());

  std::shared_ptr<const NavMesh> first = cache.Get(plain);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.Get(plain), first);
  std::shared_ptr<const NavMesh> other = cache.Get(holes);
  ASSERT_TRUE(other);
  EXPECT_NE(other, first);
  EXPECT_EQ(cache.Get(holes), other);
  // A cached key is answered from the cache whatever triangles come with it.
  EXPECT_EQ(cache.Get(NavMeshSource{"plain", {}, {}}), first);

  EXPECT_EQ(cache.BuildCount(), 2);
  EXPECT_EQ(cache.Size(), 2u);
}

TEST_F(MeshCache, MakesTheSourceOnlyWhenTheKeyIsNew) {
  std::shared_ptr<const NavMesh> mesh = cache.Get("arena-0", Maker(ThreeHoleArena()));
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Key(), "arena-0");  // known by the key it was asked for
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.Get("arena-0", Maker(ThreeHoleArena())), mesh);
  EXPECT_EQ(cache.Get(NavMeshSource{"arena-0", {}, {}}), mesh);
  EXPECT_EQ(sourcesMade, 1);
  EXPECT_EQ(cache.BuildCount(), 1);
}

TEST_F(MeshCache, AFailedBuildIsTriedAgain) {
  const NavMeshSource broken{"broken", {{0, 0, 0}}, {0, 0, 5}};
  LogCapture log;
  EXPECT_EQ(cache.Get(broken), nullptr);
  EXPECT_EQ(cache.Get(broken), nullptr);
  EXPECT_FALSE(cache.Contains("broken"));
  EXPECT_EQ(cache.BuildCount(), 2);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(MeshCache, MeshesHandedOutOutliveAClear) {
  std::shared_ptr<const NavMesh> mesh = cache.Get("plain", Maker(DiscShape{}));
  ASSERT_TRUE(mesh);
  cache.Clear();
  EXPECT_FALSE(cache.Contains("plain"));
  NavPath path;
  mesh->FindPath({-0.3f, 0, 0}, {0.3f, 0, 0}, path);
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NE(cache.Get("plain", Maker(DiscShape{})), nullptr);
  EXPECT_EQ(cache.BuildCount(), 2);
}

}  // namespace
}  // namespace sf::test
