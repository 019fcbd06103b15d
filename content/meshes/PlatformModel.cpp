#include "content/meshes/PlatformModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <utility>

#include "content/arena/Polygon2D.h"
#include "content/meshes/LoopSweep.h"

namespace sf {

namespace {
using namespace primitives;

constexpr int kCurlSteps = 2;  // the lip's quarter round, in this many strips
constexpr int kShrinkTries = 12;
constexpr size_t kEaseReach = 2;   // points either side a narrowing of the lip spreads to
constexpr double kKeptArea = 0.1;  // a top triangle the lip pulls in keeps at least this share of its area

/// Exact key of a point: the shape's meshes and its outlines share their boundary points bit for bit.
std::pair<uint32_t, uint32_t> Key(Vec2 p) {
  uint32_t x, y;
  std::memcpy(&x, &p.x, sizeof x);
  std::memcpy(&y, &p.y, sizeof y);
  return {x, y};
}

/// The edges of the top with the solid on their left: the rim as it is, every hole turned round.
std::vector<Polygon> BoundaryLoops(const PlatformShape& shape) {
  std::vector<Polygon> loops{shape.outline};
  for (Polygon hole : shape.holes) {
    std::reverse(hole.begin(), hole.end());
    loops.push_back(std::move(hole));
  }
  return loops;
}

/// The lip's section: a quarter of an ellipse from where it meets the wall (reach D, down at
/// -drop) up and in to the top, with the normals of the true curve.
Profile LipSection() {
  const float round = kRimLipWidth;
  Profile section;
  for (int k = 0; k <= kCurlSteps; ++k) {
    float a = 90.0f * static_cast<float>(k) / kCurlSteps * kDegToRad;  // 0: straight out, 90: straight up
    Vec2 point{round * std::cos(a), -kRimLipDrop + kRimLipDrop * std::sin(a)};
    Vec2 normal = Vec2{std::cos(a) / round, std::sin(a) / kRimLipDrop};
    normal = normal / std::sqrt(normal.x * normal.x + normal.y * normal.y);
    section.rows.push_back({point, normal});
  }
  for (size_t r = 0; r + 1 < section.rows.size(); ++r) section.strips.push_back({r, r + 1});
  return section;
}

struct Lip {
  std::vector<Polygon> loops;
  std::vector<std::vector<Vec2>> insets;  ///< per loop point: the offset per unit of lip depth
};

/// The lip's inward offsets, shortened wherever pulling the top's edge in that far would fold
/// or crush one of the top's triangles, and eased along the edge so the lip narrows gradually.
Lip FitLip(const PlatformShape& shape) {
  Lip lip;
  lip.loops = BoundaryLoops(shape);
  std::vector<std::vector<Vec2>> miters;
  std::vector<std::vector<float>> share;  // of the full lip width each point may take
  std::map<std::pair<uint32_t, uint32_t>, std::pair<size_t, size_t>> onEdge;  // point -> loop, index
  for (size_t l = 0; l < lip.loops.size(); ++l) {
    miters.push_back(InwardMiters(lip.loops[l], 2));
    share.emplace_back(lip.loops[l].size(), 1.0f);
    for (size_t i = 0; i < lip.loops[l].size(); ++i) onEdge[Key(lip.loops[l][i])] = {l, i};
  }
  const PlatformMesh& top = shape.top;
  std::vector<const std::pair<size_t, size_t>*> edgeOf(top.vertices.size(), nullptr);
  for (size_t v = 0; v < top.vertices.size(); ++v) {
    auto it = onEdge.find(Key({top.vertices[v].x, top.vertices[v].y}));
    if (it != onEdge.end()) edgeOf[v] = &it->second;
  }
  auto at = [&](uint32_t v) {
    Vec2 p{top.vertices[v].x, top.vertices[v].y};
    if (!edgeOf[v]) return p;
    auto [l, i] = *edgeOf[v];
    return p + miters[l][i] * (kRimLipWidth * share[l][i]);
  };
  auto area = [](Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
  };
  // Each point takes no more than its neighbours allow, so a narrowing spreads over a few points
  // instead of leaving a notch; the eased lip is what the triangles are checked against.
  std::vector<std::vector<float>> allowed = share;
  auto ease = [&] {
    for (size_t l = 0; l < allowed.size(); ++l) {
      const size_t n = allowed[l].size();
      for (size_t i = 0; i < n; ++i) {
        float least = allowed[l][i];
        for (size_t k = 1; k <= kEaseReach; ++k)
          least = std::min({least, allowed[l][(i + k) % n], allowed[l][(i + n - k) % n]});
        share[l][i] = least;
      }
    }
  };
  // Calls `crushed` with every boundary point of a top triangle the lip folds or crushes.
  auto check = [&](const std::function<void(size_t, size_t)>& crushed) {
    bool any = false;
    for (size_t t = 0; t + 2 < top.indices.size(); t += 3) {
      uint32_t a = top.indices[t], b = top.indices[t + 1], c = top.indices[t + 2];
      if (!edgeOf[a] && !edgeOf[b] && !edgeOf[c]) continue;
      double before = area({top.vertices[a].x, top.vertices[a].y}, {top.vertices[b].x, top.vertices[b].y},
                           {top.vertices[c].x, top.vertices[c].y});
      if (area(at(a), at(b), at(c)) >= kKeptArea * before) continue;
      for (uint32_t v : {a, b, c})
        if (edgeOf[v]) crushed(edgeOf[v]->first, edgeOf[v]->second);
      any = true;
    }
    return any;
  };
  bool crushing = true;
  for (int attempt = 0; attempt < kShrinkTries && crushing; ++attempt) {
    ease();
    crushing = check([&](size_t l, size_t i) { allowed[l][i] = share[l][i] * 0.5f; });
  }
  // Where halving never made room the lip stands straight down from the top's own edge.
  if (crushing) {
    ease();
    while (check([&](size_t l, size_t i) { share[l][i] = 0; })) {
    }
  }
  for (size_t l = 0; l < lip.loops.size(); ++l) {
    const size_t n = share[l].size();
    lip.insets.emplace_back(n);
    for (size_t i = 0; i < n; ++i) lip.insets[l][i] = miters[l][i] * share[l][i];
  }
  return lip;
}

void Append(Mesh& mesh, size_t slot, const PlatformMesh& part, float lift) {
  auto base = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec3& v : part.vertices) mesh.positions.push_back({v.x, v.y, v.z + lift});
  mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
  for (uint32_t i : part.indices) mesh.submeshes[slot].push_back(base + i);
}

void Append(Mesh& mesh, size_t slot, const Mesh& part, float lift) {
  auto base = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec3& v : part.positions) mesh.positions.push_back({v.x, v.y, v.z + lift});
  mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
  for (const auto& sub : part.submeshes)
    for (uint32_t i : sub) mesh.submeshes[slot].push_back(base + i);
}
}  // namespace

Mesh BuildPlatformModel(const PlatformShape& shape, float lift) {
  const Lip lip = FitLip(shape);
  std::map<std::pair<uint32_t, uint32_t>, Vec2> pulledIn;
  for (size_t l = 0; l < lip.loops.size(); ++l)
    for (size_t i = 0; i < lip.loops[l].size(); ++i)
      pulledIn[Key(lip.loops[l][i])] = lip.loops[l][i] + lip.insets[l][i] * kRimLipWidth;

  Mesh mesh;
  mesh.name = "platform " + shape.key;
  mesh.submeshes.resize(2);

  PlatformMesh top = shape.top;
  for (Vec3& v : top.vertices) {
    auto it = pulledIn.find(Key({v.x, v.y}));
    if (it != pulledIn.end()) v.x = it->second.x, v.y = it->second.y;
  }
  Append(mesh, 0, top, lift);

  const Profile section = LipSection();
  for (size_t l = 0; l < lip.loops.size(); ++l)
    Append(mesh, 1, SweepLoop(lip.loops[l], lip.insets[l], section, {.creaseDegrees = 40, .zUp = true}),
           lift);

  // The walls start where the lip ends, below the top's edge.
  PlatformMesh side = shape.side;
  for (Vec3& v : side.vertices)
    if (v.z == kPlatformTopZ) v.z = kPlatformTopZ - kRimLipDrop;
  Append(mesh, 1, side, lift);
  Append(mesh, 1, shape.bottom, lift);
  return mesh;
}

}  // namespace sf
