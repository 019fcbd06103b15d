/*
 * Owns one Bullet body and the shapes of the colliders it stands for. RebuildShape drops forgotten
 * parts, builds the others and picks an empty, single or compound shape. childParts_ maps Bullet's
 * child numbers back to parts, which is how ColliderAt finds a collider. EnterScene records the
 * layer and matrix revision it filtered with, and FilterChanged compares against them. Bullet
 * holds raw pointers to the body and shapes, so the body leaves the scene before they are replaced
 * or destroyed.
 */
#include "engine/physics/PhysicsObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMatrix.h"

namespace sf {

PhysicsObject::PhysicsObject(const PhysicsContext& context, ObjectId key, bool trigger)
    : context_(context), key_(key), trigger_(trigger), empty_(std::make_unique<btEmptyShape>()) {
  // A mass of 0 makes the body static to begin with, and the empty shape fills in until the first
  // RebuildShape.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, empty_.get());
  info.m_linearDamping = 0;  // drag is ours: v *= 1 / (1 + drag x step)
  info.m_angularDamping = 0;
  body_ = std::make_unique<btRigidBody>(info);
  // Of() reads this pointer back; copying is deleted, so the address holds for the body's whole
  // life.
  body_->setUserPointer(this);
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (trigger_)
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

PhysicsObject::~PhysicsObject() { LeaveScene(); }

PhysicsObject* PhysicsObject::Of(const btCollisionObject* object) {
  return object ? static_cast<PhysicsObject*>(object->getUserPointer()) : nullptr;
}

bool PhysicsObject::NeedsPair(const PhysicsObject& a, const PhysicsObject& b) {
  Rigidbody* ownerA = a.OwnerRigidbody();
  Rigidbody* ownerB = b.OwnerRigidbody();
  if (ownerA && ownerA == ownerB) return false;  // a body never touches its own triggers
  if (a.IsDynamic() || b.IsDynamic()) return true;
  // With no dynamic side, only a trigger can make the pair matter, and only if a rigidbody owns
  // one of the two, such as a kinematic body entering a static trigger.
  return (a.IsTrigger() || b.IsTrigger()) && (ownerA || ownerB);
}

Collider* PhysicsObject::ColliderAt(int childIndex) const {
  if (childParts_.empty()) return nullptr;
  // Without a compound the index is no child number (for a mesh it can be a triangle), so the one
  // shape's collider is the answer.
  if (!compound_) return parts_[static_cast<size_t>(childParts_.front())].collider;
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= childParts_.size()) return nullptr;
  return parts_[static_cast<size_t>(childParts_[static_cast<size_t>(childIndex)])].collider;
}

void PhysicsObject::ForgetCollider(const Collider& collider) {
  for (Part& part : parts_) {
    if (part.collider == &collider) {
      // The shape stays, as Bullet may still be using it; the part itself goes at the next
      // RebuildShape.
      part.collider = nullptr;
      shapeDirty_ = true;
    }
  }
}

bool PhysicsObject::HasColliderOnLayers(uint32_t layerMask) const {
  for (const Part& part : parts_)
    if (part.collider && (LayerMatrix::Bit(part.collider->GetNode().Layer()) & layerMask) != 0) return true;
  return false;
}

void PhysicsObject::RememberVelocity() { velocityBeforeStep_ = FromBullet(body_->getLinearVelocity()); }

void PhysicsObject::RebuildShape() {
  // Bullet may hold on to the old shapes until the object leaves the world.
  const bool wasInScene = inScene_;
  const int layer = sceneLayer_;
  LeaveScene();
  std::erase_if(parts_, [](const Part& p) { return p.collider == nullptr; });
  childParts_.clear();
  compound_.reset();
  for (size_t i = 0; i < parts_.size(); ++i) {
    Part& part = parts_[i];
    part.shape = part.collider->BuildShape(part.scale, context_.meshes);
    ++context_.shapeBuilds;
    // Parts without a shape get no child number: if part 1 of three built none, childParts_ is {0,
    // 2} and child 1 leads to part 2.
    if (part.shape) childParts_.push_back(static_cast<int>(i));
  }
  hasShape_ = !childParts_.empty();
  const Part* only = childParts_.size() == 1 ? &parts_[static_cast<size_t>(childParts_.front())] : nullptr;
  if (!hasShape_) {
    // A Bullet body cannot offset its shape, so only a lone part at the object's origin is used
    // directly; the rest need a compound.
    body_->setCollisionShape(empty_.get());
  } else if (only && only->offset == Vec3::Zero() && only->rotation == Quat::Identity()) {
    body_->setCollisionShape(&only->shape->Shape());
  } else {
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(childParts_.size()));
    for (int index : childParts_) {
      const Part& part = parts_[static_cast<size_t>(index)];
      compound_->addChildShape(ToBullet(part.rotation, part.offset), &part.shape->Shape());
    }
    body_->setCollisionShape(compound_.get());
  }
  shapeDirty_ = false;
  // Goes back on the layer it left, but with the matrix's current mask, so a pending matrix change
  // is applied too.
  if (wasInScene) EnterScene(layer);
}

int PhysicsObject::LayerOf(const Node& node) {
  const int layer = node.Layer();
  if (LayerMatrix::IsValid(layer)) return layer;
  if (!warnedLayer_) {
    warnedLayer_ = true;
    Log::Warnf("physics: '{}' is on layer {}, outside 0-31; it collides as layer 0", node.Name(), layer);
  }
  return 0;
}

bool PhysicsObject::FilterChanged(int layer) const {
  return inScene_ && (layer != sceneLayer_ || context_.layers.Revision() != sceneRevision_);
}

void PhysicsObject::EnterScene(int layer) {
  // Group and mask are passed only on Add, so a new filter means leaving and entering again.
  if (inScene_) LeaveScene();
  sceneLayer_ = layer;
  sceneRevision_ = context_.layers.Revision();
  context_.scene.Add(*body_, LayerMatrix::Bit(layer), context_.layers.MaskOf(layer));
  inScene_ = true;
}

void PhysicsObject::LeaveScene() {
  if (!inScene_) return;
  context_.scene.Remove(*body_);
  inScene_ = false;
}

}  // namespace sf
