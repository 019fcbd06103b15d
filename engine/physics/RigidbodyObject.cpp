/*
 * Keeps one Bullet body in agreement with its Rigidbody and node. Before a step, Sync refreshes
 * the collider placements, takes the body out of the scene and back in if its shape, layer, mass
 * or kinematic flag changed, then applies gravity, constraints and pose. PrepareStep spends the
 * gathered forces, and after the step WriteBack copies the pose to the node. lastPosition_ and
 * lastRotation_ hold that pose, which lets the next Sync tell a move by game code from physics'
 * own write.
 */
#include "engine/physics/RigidbodyObject.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace sf {

namespace {

/// Where a collider sits in its body: the collider's centre and the local poses of the nodes
/// between it and the body's node, scaled by the body node's own scale (Bullet poses carry no
/// scale). Built from local fields only, so it does not drift while the body moves.
void PlaceInBody(const Collider& collider, const Node& bodyNode, Vec3& offset, Quat& rotation) {
  Vec3 p = collider.center;
  Quat r{};
  // Climbs from the collider's node to the body's, whose own local pose is left out. A centre of
  // (0, 1, 0) on a child at (2, 0, 0) with scale 2 becomes (2, 2, 0); a body node scaled by 3 then
  // makes the offset (6, 6, 0).
  for (const Node* n = &collider.GetNode(); n && n != &bodyNode; n = n->Parent()) {
    p = n->LocalPosition() + n->LocalRotation() * sf::Scale(n->LocalScale(), p);
    r = n->LocalRotation() * r;
  }
  offset = sf::Scale(bodyNode.LossyScale(), p);
  rotation = r;
}

btVector3 Factor(bool frozen) { return frozen ? btVector3(0, 0, 0) : btVector3(1, 1, 1); }

}  // namespace

RigidbodyObject::RigidbodyObject(const PhysicsContext& context, Rigidbody& rigidbody)
    : PhysicsObject(context, rigidbody.Id(), false), rigidbody_(rigidbody) {
  body_->setLinearVelocity(ToBullet(rigidbody.velocity_));
  body_->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
}

RigidbodyObject::~RigidbodyObject() {
  // body_ belongs to the base class, so it still exists while this destructor reads it.
  rigidbody_.velocity_ = Velocity();
  rigidbody_.angularVelocity_ = AngularVelocity();
}

bool RigidbodyObject::IsDynamic() const { return !appliedKinematic_; }

Node& RigidbodyObject::ReportedNode() const { return rigidbody_.GetNode(); }

void RigidbodyObject::AddCollider(Collider& collider) {
  Part part;
  part.collider = &collider;
  parts_.push_back(std::move(part));
  shapeDirty_ = true;
}

bool RigidbodyObject::Sync() {
  Node& node = rigidbody_.GetNode();
  for (Part& part : parts_) {
    if (!part.collider) {
      shapeDirty_ = true;
      continue;
    }
    Vec3 offset;
    Quat rotation;
    PlaceInBody(*part.collider, node, offset, rotation);
    const Vec3 scale = part.collider->GetNode().LossyScale();
    if (offset != part.offset || rotation != part.rotation || scale != part.scale ||
        part.collider->ShapeChanged()) {
      part.offset = offset;
      part.rotation = rotation;
      part.scale = scale;
      shapeDirty_ = true;
    }
  }
  const int layer = LayerOf(node);
  if (shapeDirty_ || !InScene() || FilterChanged(layer) || rigidbody_.isKinematic != appliedKinematic_ ||
      rigidbody_.SafeMass() != appliedMass_) {
    // Bullet sorts a body by its kinematic flag and collision filter when it is added, so these
    // change while it is outside. The shape comes before the mass because ApplyMass computes the
    // inertia from it.
    LeaveScene();
    if (shapeDirty_) RebuildShape();
    ApplyMass();
    EnterScene(layer);
  }
  ApplyMotionSettings();
  SyncPose();
  return false;  // a kinematic body wakes what it touches by itself
}

void RigidbodyObject::ApplyMass() {
  appliedKinematic_ = rigidbody_.isKinematic;
  appliedMass_ = rigidbody_.SafeMass();
  if (appliedKinematic_) {
    // Zero mass means zero inverse mass to Bullet, so no contact or force can move the body.
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    if (HasShape()) {
      body_->getCollisionShape()->calculateLocalInertia(appliedMass_, inertia);
    } else {
      // Bullet reads zero inertia as unable to turn, so a body without a shape still needs some: a
      // mass of 5 gives 2 on each axis.
      inertia.setValue(0.4f * appliedMass_, 0.4f * appliedMass_, 0.4f * appliedMass_);  // a unit ball
    }
    body_->setMassProps(appliedMass_, inertia);
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Plain setActivationState cannot leave DISABLE_DEACTIVATION, so a body that stops being
    // kinematic would never sleep again without the forced change.
    if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
  }
  body_->updateInertiaTensor();
}

void RigidbodyObject::ApplyMotionSettings() {
  const bool falls = rigidbody_.useGravity && !appliedKinematic_;
  // Bullet stores gravity multiplied by the body's mass, so this has to follow ApplyMass. Setting
  // it on each sync also picks up changes to useGravity and the scene's gravity.
  body_->setGravity(falls ? ToBullet(context_.scene.Gravity()) : btVector3(0, 0, 0));
  const RigidbodyConstraints c = rigidbody_.constraints;
  if (c == appliedConstraints_) return;
  appliedConstraints_ = c;
  body_->setLinearFactor(Factor(FreezesPosition(c)));
  body_->setAngularFactor(Factor(FreezesRotation(c)));
  // The factors limit later pushes but leave existing velocity alone; without this, a body frozen
  // in flight would keep drifting.
  body_->setLinearVelocity(ToBullet(rigidbody_.Constrained(Velocity(), false)));
  body_->setAngularVelocity(ToBullet(rigidbody_.Constrained(AngularVelocity(), true)));
}

void RigidbodyObject::SyncPose() {
  Node& node = rigidbody_.GetNode();
  // Move targets go through the node, so they and direct node edits share the comparison below.
  // The exchange clears the target, so it applies once.
  if (rigidbody_.pendingPosition_)
    node.SetPosition(*std::exchange(rigidbody_.pendingPosition_, std::nullopt));
  if (rigidbody_.pendingRotation_)
    node.SetRotation(*std::exchange(rigidbody_.pendingRotation_, std::nullopt));
  const Vec3 position = node.Position();
  const Quat rotation = node.Rotation();
  if (poseKnown_ && position == lastPosition_ && rotation == lastRotation_) return;
  const btTransform pose = ToBullet(rotation, position);
  if (appliedKinematic_ && poseKnown_) {
    body_->setWorldTransform(pose);  // Bullet turns the move into the velocity that pushes others
  } else {
    body_->setCenterOfMassTransform(pose);  // a teleport: the velocity stays as it was
    body_->activate(true);
  }
  // Without this, a ray cast before the next step could miss the body at its new place.
  context_.scene.UpdateBounds(*body_);
  poseKnown_ = true;
  lastPosition_ = position;
  lastRotation_ = rotation;
}

void RigidbodyObject::PrepareStep(float dt) {
  // Accelerations are multiplied by mass because Bullet divides by it again: with mass 2, a force
  // of 4 and an acceleration of 3 along one axis total 10.
  const Vec3 force = rigidbody_.pendingForce_ + rigidbody_.pendingAcceleration_ * appliedMass_;
  // Cleared before the kinematic return, so pushes on a kinematic body are dropped instead of
  // piling up until it turns dynamic.
  rigidbody_.pendingForce_ = {};
  rigidbody_.pendingAcceleration_ = {};
  if (appliedKinematic_) return;
  const float drag = std::max(0.0f, rigidbody_.drag);
  // Drag 5 at a dt of 0.02 divides the velocity by 1.1, so 10 m/s becomes about 9.09. The divisor
  // is above 1, so even huge drag cannot reverse the motion.
  if (drag > 0) body_->setLinearVelocity(body_->getLinearVelocity() * (1.0f / (1.0f + drag * dt)));
  const float angularDrag = std::max(0.0f, rigidbody_.angularDrag);
  if (angularDrag > 0)
    body_->setAngularVelocity(body_->getAngularVelocity() * (1.0f / (1.0f + angularDrag * dt)));
  if (force != Vec3::Zero()) {
    body_->activate(true);
    body_->applyCentralForce(ToBullet(force));  // Bullet adds force x step / mass over the step
  }
}

void RigidbodyObject::WriteBack() {
  if (appliedKinematic_ || !InScene()) return;
  Node& node = rigidbody_.GetNode();
  const btTransform& pose = body_->getWorldTransform();
  node.SetPosition(FromBullet(pose.getOrigin()));
  node.SetRotation(FromBullet(pose.getRotation()));
  // Read back from the node, not from Bullet: SyncPose compares exactly, and any rounding in the
  // node's conversion would otherwise look like a teleport on the next sync.
  lastPosition_ = node.Position();
  lastRotation_ = node.Rotation();
}

Vec3 RigidbodyObject::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

void RigidbodyObject::SetVelocity(Vec3 velocity) {
  body_->setLinearVelocity(ToBullet(rigidbody_.Constrained(velocity, false)));
  // A sleeping body is not moved by Bullet, so the new velocity would have no effect without
  // waking it.
  body_->activate(true);
}

Vec3 RigidbodyObject::AngularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void RigidbodyObject::SetAngularVelocity(Vec3 velocity) {
  body_->setAngularVelocity(ToBullet(rigidbody_.Constrained(velocity, true)));
  body_->activate(true);
}

Vec3 RigidbodyObject::Position() const {
  // Until the first SyncPose the Bullet body has not been placed, so the node answers instead.
  return poseKnown_ ? FromBullet(body_->getWorldTransform().getOrigin()) : rigidbody_.GetNode().Position();
}

Quat RigidbodyObject::Rotation() const {
  return poseKnown_ ? FromBullet(body_->getWorldTransform().getRotation()) : rigidbody_.GetNode().Rotation();
}

void RigidbodyObject::Sleep() {
  // Cleared so that the body does not resume its old motion when it wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  if (!appliedKinematic_) body_->setActivationState(ISLAND_SLEEPING);
}

void RigidbodyObject::WakeUp() { body_->activate(true); }

bool RigidbodyObject::IsSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

}  // namespace sf
