// Building meshes from sources the game should never send but might: each
// unusable source or setting gives no mesh and one error line that names the
// shape and the reason, and never a crash or a runaway build.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/DiscSource.h"

namespace sf::test {
namespace {

// Each row damages one thing in a plain disc that would otherwise build, so the logged reason can
// only come from that damage.
TEST(NavMeshBuild, UnusableInputGivesNoMeshAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(NavMeshSource&, NavBuildSettings&)> spoil;
    const char* reason;  // part of the error line
  };
  const Case cases[] = {
      {"no triangles", [](NavMeshSource& s, NavBuildSettings&) { s.indices.clear(); }, "no triangles"},
      {"a broken triangle", [](NavMeshSource& s, NavBuildSettings&) { s.indices.pop_back(); },
       "whole triangles"},
      {"a negative index", [](NavMeshSource& s, NavBuildSettings&) { s.indices[4] = -1; }, "outside"},
      {"an index past the end",
       [](NavMeshSource& s, NavBuildSettings&) { s.indices[7] = static_cast<int>(s.vertices.size()); },
       "outside"},
      {"a point that is not a number",
       [](NavMeshSource& s, NavBuildSettings&) { s.vertices[3].y = std::numeric_limits<float>::quiet_NaN(); },
       "finite"},
      {"a cell size of zero", [](NavMeshSource&, NavBuildSettings& b) { b.cellSize = 0; }, "cell size"},
      {"a slope limit of 90 degrees", [](NavMeshSource&, NavBuildSettings& b) { b.agentMaxSlope = 90; },
       "slope"},
      {"a shape in the wrong units",
       [](NavMeshSource& s, NavBuildSettings&) {
         for (Vec3& v : s.vertices) v *= 100;
       },
       "wider than"},
      {"a wall along x only",
       [](NavMeshSource& s, NavBuildSettings&) {
         // The wall stands in the plane z = 0, so its footprint has no depth in z and is refused
         // for its size, before slope matters.
         s.vertices = {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0.5f, 0}, {0, 0.5f, 0}};
         s.indices = {0, 1, 2, 0, 2, 3};
       },
       "less than one cell"},
      {"a diagonal wall",
       [](NavMeshSource& s, NavBuildSettings&) {
         // Here x and z both span 0.5, so the footprint passes the size check, but the face is
         // vertical (x equals z at every corner) and leaves no floor to walk on.
         s.vertices = {{0, 0, 0}, {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0.5f, 0}};
         s.indices = {0, 1, 2, 0, 2, 3};
       },
       "nothing is walkable"},
      {"floor too small for the agent",
       [](NavMeshSource& s, NavBuildSettings&) {
         // This replaces the whole source, so the key is passed on to keep the name 'spoilt' that
         // the log check below looks for.
         s = MakeDiscSource(s.key, {{0, 0, 0}, 0.02f, {}, 0.005f});
       },
       "nothing is walkable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Source and settings are made afresh for each row, so one row's damage can't carry over into
    // the next.
    NavMeshSource source = MakeDiscSource("spoilt", DiscShape{});
    NavBuildSettings settings;
    c.spoil(source, settings);
    LogCapture log;
    EXPECT_EQ(NavMesh::Build(source, settings), nullptr);
    // This must stop the test on failure, because the message below reads the first log line,
    // which doesn't exist if nothing was logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("nav: cannot build the mesh of 'spoilt'"));
    EXPECT_TRUE(log.Contains(c.reason)) << log.Lines().front();
  }
}

TEST(NavMeshBuild, ABuiltMeshKnowsItsShapeAndSettings) {
  NavBuildSettings settings;
  // The radius is set explicitly so that the check below shows the mesh kept the settings passed
  // to the build.
  settings.agentRadius = 0.02f;
  std::shared_ptr<const NavMesh> mesh = NavMesh::Build(MakeDiscSource("arena-3", ThreeHoleArena()), settings);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Key(), "arena-3");
  // Exact comparison works because the same float literal is stored and read back with no
  // arithmetic between.
  EXPECT_EQ(mesh->Settings().agentRadius, 0.02f);
  EXPECT_GT(mesh->PolygonCount(), 3);  // three holes cannot be covered by fewer convex pieces
}

}  // namespace
}  // namespace sf::test
