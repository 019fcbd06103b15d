// CollisionHandler: a second base class for a game behaviour that wants to
// hear about contacts. The physics world calls it after a step, never from
// inside Bullet, on every live handler of the collider's node and (when it is
// another node) of the rigidbody's node:
//   OnCollisionEnter once when two bodies start touching (again only after
//   they separated), OnCollisionExit when they separate; OnTriggerEnter once
//   per collider entering a trigger (on both sides), OnTriggerExit when it
//   leaves. A callback may destroy objects, add forces, teleport or change
//   layers: the calls of a step are collected before the first one runs.
// Collision callbacks need a moving (non-kinematic) rigidbody on one side;
// trigger callbacks need a rigidbody, kinematic or not, on one side.
#pragma once

#include "engine/physics/Collision.h"

namespace sf {

class Collider;

class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace sf
