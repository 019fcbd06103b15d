// The web build's navigation against the native one: every shape of
// NavWebCases is built with the web backend (the page's Recast module, run
// here under node) and every question is answered; the answers must be the
// native backend's, written down in NavWebExpected.h, within kTolerance.
//
// Built natively and run with --print, the program writes that table from the
// native answers instead (to be pasted into NavWebExpected.h when the cases
// or the builder's choices change).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavGeometry.h"
#include "tests/web/nav/NavWebCases.h"
#include "tests/web/nav/NavWebExpected.h"

namespace sf::test {
namespace {

// Both backends run the same Recast pipeline with the same numbers, but not the same Recast:
// Debian's 1.5.1 natively, the npm package's newer one in the page, built by other compilers.
// Where both cut a shape into the same polygons the answers may differ by rounding only, and
// a tenth of a cell (0.0075) is far above that and far below anything a bot would notice.
constexpr float kTolerance = 0.00075f;
// Where the versions cut the same walkable area into other polygons (the newer one splits a
// ring into more regions), the rims are traced apart: each trace may stray 1.3 cells from the
// voxels, so two traces may lie up to 2.6 cells (0.0195) apart. There the corners are not the
// same points; what must agree is the status, the start, how far from the asked end the path
// ends and how far the nearest point is (within two traced rims), and its length (within 3%).
constexpr float kRimTolerance = 0.02f;
constexpr float kLengthTolerance = 0.03f;

const char* StatusName(NavPathStatus status) {
  switch (status) {
    case NavPathStatus::Complete:
      return "Complete";
    case NavPathStatus::Partial:
      return "Partial";
    case NavPathStatus::Invalid:
      return "Invalid";
  }
  return "?";
}

/// A float as a C++ literal that reads back as the same float.
std::string Literal(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(f));
  std::string out = text;
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out + "f";
}

std::string Point(Vec3 v) { return "{" + Literal(v.x) + ", " + Literal(v.y) + ", " + Literal(v.z) + "}"; }

bool Near(Vec3 a, Vec3 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
         std::fabs(a.z - b.z) <= tolerance;
}

/// Writes the answers of this build as the body of NavWebExpected.h's table.
void PrintAnswers() {
  for (NavWebCase& c : NavWebCases()) {
    const std::shared_ptr<const NavMesh> mesh = NavMesh::Build(c.source);
    std::printf("    {\"%s\", %s, %d,\n     {", c.name.c_str(), mesh ? "true" : "false",
                mesh ? mesh->PolygonCount() : 0);
    if (!mesh) {
      std::printf("}, {}, {}},\n");
      continue;
    }
    NavPath path;
    for (const NavPathQuestion& q : c.paths) {
      mesh->FindPath(q.from, q.to, path);
      std::printf("{NavPathStatus::%s, {", StatusName(path.status));
      for (size_t i = 0; i < path.corners.size(); ++i)
        std::printf("%s%s", i ? ", " : "", Point(path.corners[i]).c_str());
      std::printf("}},\n      ");
    }
    std::printf("},\n     {");
    for (const NavOnMeshQuestion& q : c.onMesh)
      std::printf("%s, ", mesh->IsOnMesh(q.point, q.tolerance) ? "true" : "false");
    std::printf("},\n     {");
    for (Vec3 p : c.closest) std::printf("%s, ", Point(mesh->ClosestPoint(p)).c_str());
    std::printf("}},\n");
  }
}

/// Compares this build's answers with the native ones; prints every difference.
int CheckAnswers() {
  int failures = 0;
  auto fail = [&](const std::string& what, const std::string& got, const std::string& want) {
    std::printf("FAIL %s: got %s, native %s\n", what.c_str(), got.c_str(), want.c_str());
    ++failures;
  };
  std::vector<NavWebCase> cases = NavWebCases();
  const std::vector<NavExpectedCase>& expected = NavWebExpected();
  if (cases.size() != expected.size()) {
    fail("the table", std::to_string(cases.size()) + " cases", std::to_string(expected.size()));
    return 1;
  }
  for (size_t k = 0; k < cases.size(); ++k) {
    const NavWebCase& c = cases[k];
    const NavExpectedCase& want = expected[k];
    const std::shared_ptr<const NavMesh> mesh = NavMesh::Build(c.source);
    if (bool(mesh) != want.builds) {
      fail(c.name + " builds", mesh ? "a mesh" : "none", want.builds ? "a mesh" : "none");
      continue;
    }
    if (!mesh) continue;
    const bool samePolygons = mesh->PolygonCount() == want.polygons;
    std::printf(
        "%s: %d polygons (native %d)%s\n", c.name.c_str(), mesh->PolygonCount(), want.polygons,
        samePolygons ? "" : ": cut otherwise by this Recast, so compared by status, ends, length, distance");
    NavPath path;
    for (size_t i = 0; i < c.paths.size(); ++i) {
      const std::string what = c.name + " path " + std::to_string(i) + " " + Point(c.paths[i].from) + " -> " +
                               Point(c.paths[i].to);
      mesh->FindPath(c.paths[i].from, c.paths[i].to, path);
      const NavExpectedPath& wantPath = want.paths[i];
      if (path.status != wantPath.status)
        fail(what + " status", StatusName(path.status), StatusName(wantPath.status));
      if (samePolygons) {
        if (path.corners.size() != wantPath.corners.size()) {
          fail(what + " corners", std::to_string(path.corners.size()),
               std::to_string(wantPath.corners.size()));
          continue;
        }
        for (size_t j = 0; j < path.corners.size(); ++j)
          if (!Near(path.corners[j], wantPath.corners[j], kTolerance))
            fail(what + " corner " + std::to_string(j), Point(path.corners[j]), Point(wantPath.corners[j]));
        continue;
      }
      if (path.corners.empty() != wantPath.corners.empty()) {
        fail(what + " corners", std::to_string(path.corners.size()), std::to_string(wantPath.corners.size()));
        continue;
      }
      if (path.corners.empty()) continue;
      if (!Near(path.corners.front(), wantPath.corners.front(), kTolerance))
        fail(what + " start", Point(path.corners.front()), Point(wantPath.corners.front()));
      // A partial path ends at the reachable point nearest the end asked for; along a rim, two
      // traces put that point apart, but not its distance.
      const float reach = Distance(path.corners.back(), c.paths[i].to);
      const float wantReach = Distance(wantPath.corners.back(), c.paths[i].to);
      if (std::fabs(reach - wantReach) > kRimTolerance)
        fail(what + " end " + Point(path.corners.back()) + " (its distance)", std::to_string(reach),
             std::to_string(wantReach));
      const float length = PathLength(path.corners), wantLength = PathLength(wantPath.corners);
      if (std::fabs(length - wantLength) > kLengthTolerance * wantLength)
        fail(what + " length", std::to_string(length), std::to_string(wantLength));
    }
    for (size_t i = 0; i < c.onMesh.size(); ++i) {
      const bool on = mesh->IsOnMesh(c.onMesh[i].point, c.onMesh[i].tolerance);
      if (on != want.onMesh[i])
        fail(c.name + " on mesh " + Point(c.onMesh[i].point) + " within " +
                 std::to_string(c.onMesh[i].tolerance),
             on ? "true" : "false", want.onMesh[i] ? "true" : "false");
    }
    for (size_t i = 0; i < c.closest.size(); ++i) {
      const Vec3 got = mesh->ClosestPoint(c.closest[i]);
      const std::string what = c.name + " closest to " + Point(c.closest[i]);
      if (samePolygons) {
        if (!Near(got, want.closest[i], kTolerance)) fail(what, Point(got), Point(want.closest[i]));
        continue;
      }
      const float distance = Distance(got, c.closest[i]),
                  wantDistance = Distance(want.closest[i], c.closest[i]);
      if (std::fabs(distance - wantDistance) > kRimTolerance)
        fail(what + " (its distance)", std::to_string(distance), std::to_string(wantDistance));
    }
  }
  std::printf("%s: %d difference(s) from the native backend\n", failures ? "FAILED" : "passed", failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace sf::test

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--print") == 0) {
    sf::test::PrintAnswers();
    return 0;
  }
  return sf::test::CheckAnswers();
}
