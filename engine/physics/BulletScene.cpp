#include "engine/physics/BulletScene.h"

#include "engine/physics/BulletMath.h"

namespace sf {

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(ToBullet(gravity_));
  // Every object whose pose or shape we change gets its bounds updated there and then;
  // Bullet itself only needs to refresh the bodies it moves.
  world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() = default;

void BulletScene::Add(btRigidBody& body, uint32_t group, uint32_t mask) {
  world_->addRigidBody(&body, static_cast<int>(group), static_cast<int>(mask));
}

void BulletScene::Remove(btRigidBody& body) { world_->removeRigidBody(&body); }

void BulletScene::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBullet(gravity));
}

}  // namespace sf
