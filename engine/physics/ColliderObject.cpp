/*
 * Keeps one collider's own Bullet body in step with its node. Sync settles the shape first,
 * rescaling it in place or marking it for a rebuild, then scene membership, then the pose, and
 * refreshes the broadphase bounds once at the end if something changed. The first placement is
 * told apart from later moves, which turn the object kinematic.
 */
#include "engine/physics/ColliderObject.h"

#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

namespace sf {

ColliderObject::ColliderObject(const PhysicsContext& context, Collider& collider, Rigidbody* owner)
    : PhysicsObject(context, collider.Id(), collider.isTrigger), collider_(collider), owner_(owner) {
  Part part;
  part.collider = &collider;
  parts_.push_back(std::move(part));
  if (owner_) BecomeKinematic();  // it rides along with the body from the first step
}

Node& ColliderObject::ReportedNode() const { return owner_ ? owner_->GetNode() : collider_.GetNode(); }

bool ColliderObject::Sync() {
  Node& node = collider_.GetNode();
  Part& part = parts_.front();
  bool changed = false;
  lastRescale_ = Vec3::One();
  const Vec3 scale = node.LossyScale();
  if (collider_.ShapeChanged()) shapeDirty_ = true;
  if (scale != part.scale) {
    if (!shapeDirty_ && part.shape && collider_.RescaleShape(*part.shape, scale)) {
      // New scale over old, per axis: going from 2 to -1 gives -0.5. SafeSignedScale keeps the
      // divisor away from zero when the node was flattened.
      const Vec3 from = SafeSignedScale(part.scale), to = SafeSignedScale(scale);
      lastRescale_ = {to.x / from.x, to.y / from.y, to.z / from.z};
      changed = true;
    } else {
      shapeDirty_ = true;
    }
    part.scale = scale;
  }
  const int layer = LayerOf(node);
  if (shapeDirty_ || FilterChanged(layer)) {
    // Leaves before the shape is replaced, so the scene does not hold the old one; without a shape
    // the object stays out.
    LeaveScene();
    if (shapeDirty_) RebuildShape();
    if (HasShape()) EnterScene(layer);
    changed = true;
  }
  const Vec3 origin = node.TransformPoint(collider_.center);
  const Quat rotation = node.Rotation();
  if (!poseKnown_ || origin != lastOrigin_ || rotation != lastRotation_) {
    const btTransform pose = ToBullet(rotation, origin);
    if (poseKnown_) BecomeKinematic();
    body_->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so the
    // first placement sets both and later moves leave the gap.
    if (!poseKnown_) body_->setInterpolationWorldTransform(pose);
    poseKnown_ = true;
    lastOrigin_ = origin;
    lastRotation_ = rotation;
    changed = true;
  }
  if (changed && InScene()) context_.scene.UpdateBounds(*body_);
  return changed;
}

void ColliderObject::BecomeKinematic() {
  if (kinematic_) return;
  kinematic_ = true;
  body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  body_->forceActivationState(DISABLE_DEACTIVATION);
}

}  // namespace sf
