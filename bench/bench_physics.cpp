// One physics step of a match: 11 spinners (upright cylinders of radius 0.6
// and mass 1, or balls of the same size) pushing about on the platform, a
// static triangle-mesh disc of 64 rim segments and radius 15 whose scale
// changes every step. The same arena is stepped through our physics layer
// (PhysicsWorld with its rigidbodies and colliders, contacts and callbacks)
// and through raw Bullet with the same bodies, for comparison: the layer
// should stay within 1.5x of raw Bullet.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kSpinners = 11;
constexpr float kRadius = 0.6f;
constexpr float kHeight = 1.0f;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;  // the spinners leave their ring and meet before timing starts
constexpr int kStepsPerRun = 500;

enum class Spinner { Cylinder, Ball };

/// The platform breathes between 80% and 100% of its size, a little every step.
float PlatformScale(int step) { return 0.9f + 0.1f * std::cos(0.01f * static_cast<float>(step)); }

/// Where spinner `i` starts: on a ring of radius 6, resting on the platform.
sf::Vec3 Start(int i) {
  const float a = 2 * sf::kPi * static_cast<float>(i) / kSpinners;
  return {6 * std::cos(a), kHeight / 2, 6 * std::sin(a)};
}

/// The push a spinner gets at `position`: towards the middle and around it, plus a wobble of
/// its own, so they keep running into each other.
sf::Vec3 Push(sf::Vec3 position, int i, int step) {
  const sf::Vec3 inward{-position.x, 0, -position.z};
  const sf::Vec3 around{-position.z, 0, position.x};
  const float wobble = std::sin(0.37f * static_cast<float>(step) + 1.7f * static_cast<float>(i));
  return inward * 1.5f + around * (1.0f + wobble);
}

/// The game's side: a handler on every spinner, as the match code has.
class Bump final : public sf::Behaviour, public sf::CollisionHandler {
 public:
  void OnCollisionEnter(const sf::Collision& c) override { hits += c.contacts.size(); }
  size_t hits = 0;
};

/// The arena through our physics layer.
struct EngineArena {
  sf::PhysicsWorld physics;  // outlives the world
  sf::World world;
  sf::Node* platform = nullptr;
  std::vector<sf::Rigidbody*> bodies;
  int step = 0;

  explicit EngineArena(Spinner kind) {
    world.AddSystem(&physics);
    world.SetService<sf::PhysicsWorld>(&physics);
    platform = &world.CreateNode("Platform");
    platform->AddBehaviour<sf::MeshCollider>().mesh =
        std::make_shared<const sf::TriangleMesh>(sf::TriangleMesh::Disc(15, 64));
    for (int i = 0; i < kSpinners; ++i) {
      sf::Node& node = world.CreateNode("Spinner");
      node.SetPosition(Start(i));
      auto& body = node.AddBehaviour<sf::Rigidbody>();
      body.constraints = sf::RigidbodyConstraints::FreezeRotation;  // spinners stay upright
      if (kind == Spinner::Cylinder) {
        auto& shape = node.AddBehaviour<sf::CylinderCollider>();
        shape.radius = kRadius;
        shape.height = kHeight;
      } else {
        node.AddBehaviour<sf::SphereCollider>().radius = kRadius;
      }
      node.AddBehaviour<Bump>();
      bodies.push_back(&body);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }

  void Step() {
    const float s = PlatformScale(step);
    platform->SetLocalScale({s, 1, s});
    for (int i = 0; i < kSpinners; ++i) bodies[i]->AddForce(Push(bodies[i]->Position(), i, step));
    physics.FixedStep(kStep);
    ++step;
  }
};

/// The same arena in Bullet alone.
struct RawArena {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  sf::TriangleMesh disc = sf::TriangleMesh::Disc(15, 64);
  std::vector<int> indices;
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  std::unique_ptr<btScaledBvhTriangleMeshShape> platformShape;
  std::unique_ptr<btRigidBody> platform;
  std::unique_ptr<btCollisionShape> spinnerShape;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  int step = 0;

  explicit RawArena(Spinner kind) {
    world.setGravity(btVector3(0, -9.81f, 0));
    indices.assign(disc.indices.begin(), disc.indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(disc.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(disc.vertices.data());
    part.m_vertexStride = sizeof(sf::Vec3);
    triangles.addIndexedMesh(part, PHY_INTEGER);
    tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true, true);
    platformShape = std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), btVector3(1, 1, 1));
    platform = std::make_unique<btRigidBody>(0, nullptr, platformShape.get());

    if (kind == Spinner::Cylinder) {
      spinnerShape = std::make_unique<btCylinderShape>(btVector3(kRadius, kHeight / 2, kRadius));
    } else {
      spinnerShape = std::make_unique<btSphereShape>(kRadius);
    }
    btVector3 inertia;
    spinnerShape->calculateLocalInertia(1, inertia);
    for (int i = 0; i < kSpinners; ++i) {
      const sf::Vec3 p = Start(i);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, spinnerShape.get(), inertia);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      auto body = std::make_unique<btRigidBody>(info);
      body->setAngularFactor(0);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
    world.addRigidBody(platform.get());  // after the spinners, in the order our layer adds them
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
  }

  ~RawArena() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(platform.get());
  }

  void Step() {
    const float s = PlatformScale(step);
    platformShape->setLocalScaling(btVector3(s, 1, s));
    world.updateSingleAabb(platform.get());
    for (int i = 0; i < kSpinners; ++i) {
      const btVector3& o = bodies[i]->getWorldTransform().getOrigin();
      const sf::Vec3 f = Push({o.x(), o.y(), o.z()}, i, step);
      bodies[i]->activate();
      bodies[i]->applyCentralForce(btVector3(f.x, f.y, f.z));
    }
    world.stepSimulation(kStep, 0, kStep);
    ++step;
  }
};

/// Steps an arena, starting it afresh (untimed) every kStepsPerRun steps, so that every run
/// times the same stretch of the match whatever its iteration count.
template <class Arena>
void StepArena(benchmark::State& state, Spinner kind) {
  auto arena = std::make_unique<Arena>(kind);
  int steps = 0;
  for (auto _ : state) {
    if (steps == kStepsPerRun) {
      state.PauseTiming();
      arena.reset();
      arena = std::make_unique<Arena>(kind);
      steps = 0;
      state.ResumeTiming();
    }
    arena->Step();
    ++steps;
  }
  state.SetItemsProcessed(state.iterations());
}

/// One step of the arena through our physics layer.
void BM_EngineStep(benchmark::State& state, Spinner kind) { StepArena<EngineArena>(state, kind); }
/// One step of the same arena in raw Bullet.
void BM_RawBulletStep(benchmark::State& state, Spinner kind) { StepArena<RawArena>(state, kind); }

BENCHMARK_CAPTURE(BM_EngineStep, Cylinders, Spinner::Cylinder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBulletStep, Cylinders, Spinner::Cylinder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EngineStep, Balls, Spinner::Ball)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBulletStep, Balls, Spinner::Ball)->Unit(benchmark::kMicrosecond);

}  // namespace
