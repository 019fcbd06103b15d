// Internal to the physics layer (includes Bullet): the Bullet shape built for
// one collider, with whatever shared data it points into (the search tree of
// a triangle mesh, shared between colliders of the same mesh).
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

namespace sf {

class ColliderShape {
 public:
  explicit ColliderShape(std::unique_ptr<btCollisionShape> shape,
                         std::shared_ptr<const void> shared = nullptr)
      : shared_(std::move(shared)), shape_(std::move(shape)) {}

  btCollisionShape& Shape() const { return *shape_; }

 private:
  std::shared_ptr<const void> shared_;  // declared first: the shape may point into it
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace sf
