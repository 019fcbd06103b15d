#include "content/prefabs/PlatformPrefab.h"

#include <cmath>
#include <map>

#include "content/arena/PlatformShapes.h"
#include "content/meshes/PlatformModel.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/ArenaSurface.h"
#include "game/combat/Border.h"
#include "game/combat/FakeTargets.h"
#include "game/combat/Layers.h"
#include "game/combat/Platform.h"
#include "game/combat/RandomPoint.h"
#include "game/match/ArenaScale.h"

namespace sf {

namespace {
constexpr int kBorderSegments = 48;
constexpr float kBorderHeight = 0.3f;  // unit z, above the top
constexpr float kBorderDepth = 0.012f;

/// Meshes shared by every copy of a shape for the whole launch.
struct ShapeResources {
  MeshPtr render;
  std::shared_ptr<const TriangleMesh> collision;
};

Vec3 Raised(Vec3 v) { return {v.x, v.y, v.z + kTopHeight}; }

void Append(TriangleMesh& mesh, const PlatformMesh& part) {
  uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& v : part.vertices) mesh.vertices.push_back(Raised(v));
  for (uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

const ShapeResources& ResourcesOf(const PlatformShape& shape) {
  static std::map<std::string, ShapeResources> cache;
  auto it = cache.find(shape.key);
  if (it != cache.end()) return it->second;
  auto render = std::make_shared<const Mesh>(BuildPlatformModel(shape, kTopHeight));
  auto collision = std::make_shared<TriangleMesh>();
  Append(*collision, shape.top);
  Append(*collision, shape.side);
  Append(*collision, shape.bottom);
  return cache.emplace(shape.key, ShapeResources{render, collision}).first->second;
}

/// The walkable top in the navigation surface's space: y up (the shape's z), z = -y.
NavMeshSource NavSourceOf(const PlatformShape& shape) {
  NavMeshSource source;
  source.key = shape.key;
  for (const Vec3& v : shape.top.vertices) source.vertices.push_back({v.x, v.z + kTopHeight, -v.y});
  for (uint32_t i : shape.top.indices) source.indices.push_back(static_cast<int>(i));
  return source;
}

Node& Point(Node& parent, const std::string& name, Vec3 position, float degrees = 0) {
  Node& n = parent.CreateChild(name);
  n.SetLocalPosition(position);
  n.SetLocalRotation(Quat::AngleAxis(degrees, Vec3::Forward()));
  return n;
}

void BuildBorder(Node& root, float radius) {
  Node& ring = root.CreateChild("Border");
  float length = 2.0f * kPi * radius / kBorderSegments * 1.15f;
  for (int i = 0; i < kBorderSegments; ++i) {
    float angle = 360.0f * static_cast<float>(i) / kBorderSegments;
    float rad = angle * kDegToRad;
    Node& piece =
        Point(ring, "Border" + std::to_string(i),
              {radius * std::cos(rad), radius * std::sin(rad), kTopHeight + kBorderHeight * 0.5f}, angle);
    piece.SetLayer(Layers::Border);
    auto& box = piece.AddBehaviour<BoxCollider>();
    box.size = {kBorderDepth, length, kBorderHeight};
    box.isTrigger = true;
    piece.AddBehaviour<Border>();
  }
}

void BuildHoles(Node& root, const PlatformShape& shape) {
  Node& holes = root.CreateChild("Holes");
  int n = 0;
  for (const HoleCollider& hole : shape.holeColliders) {
    for (const ConvexPiece& piece : hole.pieces) {
      Node& node = holes.CreateChild("Hole" + std::to_string(n++));
      node.SetLayer(Layers::Hole);
      auto& hull = node.AddBehaviour<ConvexHullCollider>();
      for (const Vec2& p : piece.points) {
        hull.points.push_back({p.x, p.y, kTopHeight + hole.bottomZ});
        hull.points.push_back({p.x, p.y, kTopHeight + hole.topZ});
      }
      hull.isTrigger = true;
    }
  }
}
}  // namespace

Prefab MakePlatformPrefab(size_t index) {
  return Prefab{
      "Platform " + std::to_string(index), [index](Node& root) {
        const PlatformShape* s = &PlatformShapeAt(index);  // lives for the whole run
        root.SetName("Platform " + s->name);
        World& world = root.GetWorld();
        const ShapeResources& resources = ResourcesOf(*s);
        root.AddBehaviour<Platform>();

        Node& spawns = root.CreateChild("SpawnPoints");
        for (size_t i = 0; i < s->spawnPoints.size(); ++i) {
          Vec3 p = s->spawnPoints[i];
          Point(spawns, "Spawn" + std::to_string(i), {p.x, p.y, kTopHeight + kPointHeight});
        }
        Node& wander = root.CreateChild("WanderPoints");
        for (size_t i = 0; i < s->wanderPoints.size(); ++i) {
          Vec3 p = s->wanderPoints[i];
          Point(wander, "Wander" + std::to_string(i), {p.x, p.y, kTopHeight + kPointHeight})
              .AddBehaviour<RandomPoint>();
        }
        wander.AddBehaviour<FakeTargets>();
        if (!s->hurdlePoints.empty()) {
          Node& hurdles = root.CreateChild("HurdlePoints");
          for (size_t i = 0; i < s->hurdlePoints.size(); ++i) {
            const PlatformPoint& p = s->hurdlePoints[i];
            // The spawner uses this local rotation as the hazard's world
            // rotation: a turn about the world's up axis.
            Point(hurdles, "Hurdle" + std::to_string(i), {p.position.x, p.position.y, kTopHeight})
                .SetLocalRotation(Quat::AngleAxis(p.rotation, Vec3::Up()));
          }
        }
        if (!s->envItemPoints.empty()) {
          Node& items = root.CreateChild("EnvItemPoints");
          for (size_t i = 0; i < s->envItemPoints.size(); ++i) {
            const PlatformPoint& p = s->envItemPoints[i];
            // Items take the point's world rotation: undo the platform's tilt so
            // they stand upright, turned about the up axis.
            Point(items, "Item" + std::to_string(i), {p.position.x, p.position.y, kTopHeight})
                .SetLocalRotation(Quat::AngleAxis(90, Vec3::Right()) *
                                  Quat::AngleAxis(p.rotation, Vec3::Up()));
          }
        }
        BuildBorder(root, s->borderRadius);
        BuildHoles(root, *s);

        Node& surface = root.CreateChild("NavSurface");
        surface.SetLocalRotation(Quat::AngleAxis(90, Vec3::Right()));
        surface.SetLocalScale({kPlatformUnit, 1, kPlatformUnit});  // its Y is the platform's thickness
        NavMeshCache* cache = world.Find<NavMeshCache>();
        surface.AddBehaviour<ArenaSurface>().resolve = [cache, s]() -> std::shared_ptr<const NavMesh> {
          return cache ? cache->Get(s->key, [s] { return NavSourceOf(*s); }) : nullptr;
        };

        // The top and its solid, after the point groups so those keep their places.
        Node& top = root.CreateChild("Top");
        top.SetLayer(Layers::Ground);
        auto& renderer = top.AddBehaviour<MeshRenderer>();
        renderer.mesh = resources.render;
        // The game colours both; the rounded lip and walls catch a little more light.
        renderer.materials = {Material{Color::White(), 0.25f, false}, Material{Color::White(), 0.45f, false}};
        top.AddBehaviour<MeshCollider>().mesh = resources.collision;
        // The shapes are drawn on a disc of diameter 1: every group of the model takes the
        // model's size across the top (X and Y), none through its thickness (Z).
        for (size_t i = 0; i < root.ChildCount(); ++i)
          if (Node* part = root.GetChild(i); part != &surface)
            part->SetLocalScale({kPlatformUnit, kPlatformUnit, 1});
      }};
}

}  // namespace sf
