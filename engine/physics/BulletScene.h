// Internal to the physics layer (includes Bullet): the Bullet world and the
// pieces it is made of (collision configuration, dispatcher, broadphase,
// solver), owned together and torn down in the right order. Objects enter it
// with a layer bit as their group and the layers they collide with as mask.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/PairFilter.h"

namespace sf {

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& World() { return *world_; }
  const btDiscreteDynamicsWorld& World() const { return *world_; }
  btDispatcher& Dispatcher() { return *dispatcher_; }

  void Add(btRigidBody& body, uint32_t group, uint32_t mask);
  void Remove(btRigidBody& body);
  /// Tells the broadphase where an object moved or how its shape changed.
  void UpdateBounds(btRigidBody& body) { world_->updateSingleAabb(&body); }
  /// Exactly one Bullet step of `dt` seconds, no substeps.
  void Step(float dt) { world_->stepSimulation(dt, 0, dt); }

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

 private:
  PairFilter filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  Vec3 gravity_{0, -9.81f, 0};
};

}  // namespace sf
