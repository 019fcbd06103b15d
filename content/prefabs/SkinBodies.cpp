#include "content/prefabs/SkinBodies.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/meshes/Primitives.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/SpinnerInside.h"

namespace sf {

namespace {
constexpr size_t kSlots = 3;  // one per palette colour

/// Shine per slot: a glossy painted body, satin accents, a polished tip.
constexpr float kSmoothness[kSlots] = {0.7f, 0.55f, 0.8f};

/// Stands the upright model on the spinners' +Z axis with its tip down at the ground.
Mesh Mounted(Mesh upright) {
  Mesh turned = primitives::Rotated(std::move(upright), Quat::AngleAxis(90, Vec3::Right()));
  return primitives::Translated(std::move(turned), {0, 0, -kSpinnerBallRadius});
}

/// How far the model reaches out from its spin axis: the drifting body's ball after a fall.
float Reach(const Mesh& mesh) {
  float reach = 0;
  for (Vec3 p : mesh.positions) reach = std::max(reach, std::sqrt(p.x * p.x + p.y * p.y));
  return reach;
}
}  // namespace

MeshPtr SkinMesh(int skin) {
  static const std::vector<MeshPtr> meshes = [] {
    std::vector<MeshPtr> out;
    for (int s = 0; s < kSkinCount; ++s)
      out.push_back(std::make_shared<const Mesh>(Mounted(BuildSkinMesh(s))));
    return out;
  }();
  return skin >= 0 && skin < kSkinCount ? meshes[static_cast<size_t>(skin)] : nullptr;
}

std::vector<Prefab> MakeSkinBodies() {
  std::vector<Prefab> out;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    out.push_back(Prefab{"Skin " + std::string(SkinName(skin)), [skin](Node& root) {
                           auto& renderer = root.AddBehaviour<MeshRenderer>();
                           renderer.mesh = SkinMesh(skin);
                           renderer.materials.resize(kSlots);
                           for (size_t slot = 0; slot < kSlots; ++slot)
                             renderer.materials[slot].smoothness = kSmoothness[slot];
                           auto& inside = root.AddBehaviour<SpinnerInside>();
                           inside.rend = &renderer;
                           inside.materialIndex = {0, 1, 2};
                           inside.primaryMaterialIndex = 0;
                           // The body's own collider and rigid body stay off while the spinner
                           // lives; they take over when it dies and drifts in the water.
                           auto& collider = root.AddBehaviour<SphereCollider>();
                           collider.radius = Reach(*renderer.mesh);
                           collider.SetEnabled(false);
                           root.AddBehaviour<Rigidbody>().isKinematic = true;
                         }});
  }
  return out;
}

}  // namespace sf
