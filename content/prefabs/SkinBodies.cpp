#include "content/prefabs/SkinBodies.h"

#include <string>

#include "content/meshes/Primitives.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/SpinnerInside.h"

namespace sf {

namespace {
using namespace primitives;

enum class BodyShape { Disc, Dome, Cone, Ring };

struct SkinDesign {
  const char* name;
  BodyShape body;
  float radius;   // of the body, world units (a spinner is about 1.2 across)
  int blades;     // 0: a ring instead
  float bladeLength;
  float tipLength;
};

// Twelve tops that read apart at a glance: their outline (disc, dome, cone,
// ring), how many blades they carry, and how far the blades reach.
constexpr SkinDesign kSkins[kSkinCount] = {
    {"Classic", BodyShape::Disc, 0.55f, 0, 0, 0.25f},  {"Twister", BodyShape::Disc, 0.5f, 2, 0.3f, 0.25f},
    {"Trident", BodyShape::Dome, 0.5f, 3, 0.25f, 0.2f}, {"Cross", BodyShape::Disc, 0.45f, 4, 0.3f, 0.3f},
    {"Hornet", BodyShape::Cone, 0.5f, 3, 0.2f, 0.35f},  {"Saturn", BodyShape::Ring, 0.55f, 0, 0, 0.2f},
    {"Blossom", BodyShape::Dome, 0.45f, 6, 0.2f, 0.25f}, {"Buzzsaw", BodyShape::Disc, 0.5f, 8, 0.15f, 0.2f},
    {"Spike", BodyShape::Cone, 0.45f, 4, 0.3f, 0.4f},   {"Halo", BodyShape::Ring, 0.5f, 2, 0.25f, 0.25f},
    {"Turbine", BodyShape::Dome, 0.5f, 8, 0.2f, 0.3f},  {"Crown", BodyShape::Cone, 0.55f, 6, 0.25f, 0.3f},
};

constexpr float kBodyHeight = 0.35f;

/// The model with +Y up as designed, before it is turned to the spinners' +Z-up convention.
Mesh BuildYUp(const SkinDesign& d) {
  Mesh body;
  switch (d.body) {
    case BodyShape::Disc: body = Cylinder(d.radius, kBodyHeight, 32); break;
    case BodyShape::Dome:
      body = Scaled(Sphere(d.radius, 10, 28), {1, kBodyHeight / d.radius, 1});
      break;
    case BodyShape::Cone:
      body = Translated(Cone(d.radius, kBodyHeight * 1.4f, 28), {0, -kBodyHeight * 0.5f, 0});
      break;
    case BodyShape::Ring: body = Cylinder(d.radius * 0.55f, kBodyHeight, 28); break;
  }
  // Slot 1: blades around the rim, or a ring when there are none.
  Mesh blades;
  blades.submeshes.emplace_back();
  if (d.blades == 0 || d.body == BodyShape::Ring) {
    Mesh ring = Translated(Cylinder(d.radius * 1.05f, kBodyHeight * 0.3f, 40), {0, kBodyHeight * 0.25f, 0});
    AppendAsSubmesh(blades, ring);
  }
  for (int i = 0; i < d.blades; ++i) {
    float angle = 360.0f * static_cast<float>(i) / static_cast<float>(d.blades);
    Mesh blade = Translated(Box({d.bladeLength + d.radius * 0.5f, kBodyHeight * 0.25f, 0.12f}),
                            {d.radius * 0.75f + d.bladeLength * 0.5f, 0, 0});
    blade = Rotated(Rotated(std::move(blade), Quat::AngleAxis(12, Vec3::Right())), Quat::AngleAxis(angle, Vec3::Up()));
    AppendAsSubmesh(blades, blade);
  }
  Mesh model = body;
  Mesh bladesMerged;
  bladesMerged.positions = blades.positions;
  bladesMerged.normals = blades.normals;
  bladesMerged.submeshes.emplace_back();
  for (auto& sub : blades.submeshes) bladesMerged.submeshes[0].insert(bladesMerged.submeshes[0].end(), sub.begin(), sub.end());
  AppendAsSubmesh(model, bladesMerged);
  // Slot 2: the tip it spins on, and a cap on top.
  Mesh tip = Rotated(Cone(0.12f, d.tipLength, 16), Quat::AngleAxis(180, Vec3::Right()));
  tip = Translated(std::move(tip), {0, -kBodyHeight * 0.5f, 0});
  Mesh cap = Translated(Sphere(0.1f, 6, 12), {0, kBodyHeight * 0.5f + 0.05f, 0});
  Mesh accents = tip;
  uint32_t base = static_cast<uint32_t>(accents.positions.size());
  accents.positions.insert(accents.positions.end(), cap.positions.begin(), cap.positions.end());
  accents.normals.insert(accents.normals.end(), cap.normals.begin(), cap.normals.end());
  for (uint32_t i : cap.submeshes[0]) accents.submeshes[0].push_back(base + i);
  AppendAsSubmesh(model, accents);
  model.name = std::string("skin ") + d.name;
  return model;
}

MeshPtr SkinMesh(int skin) {
  static std::vector<MeshPtr> meshes = [] {
    std::vector<MeshPtr> out;
    for (const SkinDesign& d : kSkins)
      out.push_back(std::make_shared<const Mesh>(Rotated(BuildYUp(d), Quat::AngleAxis(90, Vec3::Right()))));
    return out;
  }();
  return meshes[static_cast<size_t>(skin)];
}
}  // namespace

std::vector<Prefab> MakeSkinBodies() {
  std::vector<Prefab> out;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    out.push_back(Prefab{std::string("Skin ") + kSkins[skin].name, [skin](Node& root) {
                           auto& renderer = root.AddBehaviour<MeshRenderer>();
                           renderer.mesh = SkinMesh(skin);
                           renderer.materials.resize(3);
                           auto& inside = root.AddBehaviour<SpinnerInside>();
                           inside.rend = &renderer;
                           inside.materialIndex = {0, 1, 2};
                           inside.primaryMaterialIndex = 0;
                           // The body's own collider and rigid body stay off while the spinner
                           // lives; they take over when it dies and drifts in the water.
                           auto& collider = root.AddBehaviour<SphereCollider>();
                           collider.radius = kSkins[skin].radius;
                           collider.SetEnabled(false);
                           root.AddBehaviour<Rigidbody>().isKinematic = true;
                         }});
  }
  return out;
}

}  // namespace sf
