// Internal to the physics layer: what a Bullet object needs from the physics
// world to build and filter itself. The world owns all of it and outlives
// every object.
#pragma once

#include <cstddef>

namespace sf {

class BulletScene;
class LayerMatrix;
class MeshShapeCache;

struct PhysicsContext {
  BulletScene& scene;
  MeshShapeCache& meshes;
  const LayerMatrix& layers;
  size_t& shapeBuilds;  ///< counts every shape built, for PhysicsStats
};

}  // namespace sf
