/*
 * Builds the spinning tops out of turned, extruded and repeated parts. Each builder fills a
 * MeshAssembler with parts by colour slot, adds the shared tip and takes the finished mesh under a
 * name; BuildSkinMesh picks the builder from a table by skin number. Parts that go round the top
 * are shaped and set to their height first and copied about +Y last. Many parts are sunk a little
 * into the body instead of being joined to it, so changing a body outline means checking the
 * heights and radii of whatever sits on it.
 */
#include "content/meshes/SkinMeshes.h"

#include <array>
#include <cmath>

#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshAssembler.h"
#include "content/meshes/Outlines.h"
#include "content/meshes/PartShapes.h"
#include "content/meshes/Primitives.h"
#include "content/meshes/ProfileRows.h"

namespace sf {

namespace {
using namespace primitives;

// The palette's three colours, in the order the palettes list them.
constexpr size_t kPaint = 0;   // main colour: the body
constexpr size_t kAccent = 1;  // blades, rings, fins
constexpr size_t kTrim = 2;    // tip, caps, studs

constexpr int kBodySegments = 40;
constexpr float kTipHeight = 0.13f;
constexpr float kTipRadius = 0.075f;

/// The turned body: smooth along gentle curves, crisp at the rim's folds.
Mesh Body(const std::vector<Vec2>& profile, float crease = 40) {
  return Lathe(profile, kBodySegments, {.creaseDegrees = crease});
}

/// A flat piece lying at height `y`, `thickness` thick, with a soft bevel.
Mesh Plate(const Outline& outline, float y, float thickness, float bevel) {
  // `y` is the middle of the plate, not its underside: y 0.3 with thickness 0.05 fills 0.275 to
  // 0.325.
  return Extrude(outline, y - thickness * 0.5f, y + thickness * 0.5f, {.bevel = bevel});
}

/// A piece built at y = 0, tilted about the radial line (+X) by `degrees` as a fan blade is,
/// then lifted to height `y`.
Mesh Pitched(Mesh part, float degrees, float y) {
  // The tilt comes before the lift because the rotation is about the origin; a piece already
  // raised would swing sideways off its radial line.
  return Translated(Rotated(std::move(part), Quat::AngleAxis(degrees, Vec3::Right())), {0, y, 0});
}

/// A piece tipped up (positive) or down about the tangent through its root at radius `root`.
Mesh Raised(Mesh part, float degrees, float root, float y) {
  // Brings the hinge point (root, y) to the origin, turns there and moves back, so the root stays
  // put while the rest rises. The part must lie along +X, and `y` should be the height it was
  // built at, or the hinge misses its mid-plane.
  part = Translated(std::move(part), {-root, -y, 0});
  part = Rotated(std::move(part), Quat::AngleAxis(degrees, Vec3::Forward()));
  return Translated(std::move(part), {root, y, 0});
}

/// The tip every top spins on.
void AddTip(MeshAssembler& model) { model.Add(kTrim, Tip(kTipHeight, kTipRadius)); }

// --- the twelve tops -------------------------------------------------------------

Mesh Classic() {
  MeshAssembler model(3);
  // The outline stops at radius 0.05 underneath, where the tip goes, and ends on the axis at the
  // top, which closes the dome. Its points run from bottom to top, as ProfileRows needs for
  // outward normals.
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.18f, 0.13f},
                          {0.34f, 0.19f},
                          {0.48f, 0.26f},
                          {0.54f, 0.30f},
                          {0.555f, 0.34f},
                          {0.54f, 0.38f},
                          {0.46f, 0.42f},
                          {0.30f, 0.46f},
                          {0.16f, 0.48f},
                          {0.0f, 0.49f}}));
  model.Add(kAccent, Torus(0.548f, 0.03f, 0.34f));
  model.Add(kAccent, Torus(0.30f, 0.02f, 0.458f, 32, 0.7f));
  // The knob starts on the axis at y 0.47, below the body's peak of 0.49, so its flat base is
  // hidden inside the body.
  model.Add(kTrim, Lathe({{0, 0.47f},
                          {0.07f, 0.47f},
                          {0.072f, 0.56f},
                          {0.095f, 0.6f},
                          {0.09f, 0.635f},
                          {0.05f, 0.655f},
                          {0, 0.66f}},
                         24, {.creaseDegrees = 45}));
  AddTip(model);
  return model.Take("Classic");
}

Mesh Blade() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.2f, 0.14f},
                          {0.36f, 0.21f},
                          {0.43f, 0.27f},
                          {0.44f, 0.32f},
                          {0.40f, 0.38f},
                          {0.28f, 0.44f},
                          {0.12f, 0.475f},
                          {0, 0.48f}}));
  // The plate's height and the hinge height passed to Raised are both 0.3 and must change
  // together. The blade is finished once along +X, then copied 120 degrees apart.
  Mesh blade = Plate(Sickle(0.3f, 0.585f, -38, 0.16f, 0.035f), 0.3f, 0.05f, 0.014f);
  model.Add(kAccent, Repeated(Raised(std::move(blade), 5, 0.3f, 0.3f), 3));
  model.Add(kAccent, Torus(0.41f, 0.025f, 0.36f, 40, 0.8f));
  model.Add(kTrim, Dome(0.11f, 0.09f, 0.46f, 24));
  model.Add(kTrim, Around(Translated(Stud(0.032f), {0, 0.335f, 0}), 3, 0.34f, 0));
  AddTip(model);
  return model.Take("Blade");
}

Mesh Saucer() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.05f, 0.1f},
                          {0.2f, 0.14f},
                          {0.4f, 0.2f},
                          {0.54f, 0.26f},
                          {0.58f, 0.29f},
                          {0.58f, 0.31f},
                          {0.54f, 0.34f},
                          {0.4f, 0.38f},
                          {0.24f, 0.41f},
                          {0, 0.42f}}));
  model.Add(kTrim, Dome(0.21f, 0.17f, 0.39f, 32));
  model.Add(kAccent, Torus(0.58f, 0.02f, 0.3f, 40));
  // Ten studs stand 36 degrees apart, starting half a step round at 18. At radius 0.48 the body's
  // top slopes through y 0.357, so a stud set at 0.352 is rooted just under the surface.
  model.Add(kAccent, Around(Translated(Stud(0.04f), {0, 0.352f, 0}), 10, 0.48f, 18));
  model.Add(kAccent, Torus(0.215f, 0.022f, 0.405f, 32));
  AddTip(model);
  return model.Take("Saucer");
}

Mesh Twister() {
  MeshAssembler model(3);
  // The tiers rely on crisp folds: from (0.55, 0.29) through (0.43, 0.31) to (0.44, 0.38) the
  // outline bends by about 89 degrees, far past the limit of 35, so step and wall keep separate
  // normals.
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.25f, 0.15f},
                          {0.5f, 0.22f},
                          {0.56f, 0.25f},
                          {0.55f, 0.29f},
                          {0.43f, 0.31f},
                          {0.44f, 0.38f},
                          {0.44f, 0.41f},
                          {0.31f, 0.43f},
                          {0.31f, 0.5f},
                          {0.31f, 0.53f},
                          {0.16f, 0.55f},
                          {0, 0.56f}},
                         35));
  // Each of the three rings sits on the wall of one tier. At y 0.27 this wall is halfway between
  // radius 0.56 and 0.55, hence 0.555; changing a tier means moving its ring too.
  model.Add(kAccent, Torus(0.555f, 0.024f, 0.27f, 36));
  model.Add(kAccent, Torus(0.443f, 0.022f, 0.39f, 32));
  model.Add(kAccent, Torus(0.313f, 0.02f, 0.51f, 28));
  // Little swirl fins on the lowest tier, trailing the spin.
  Mesh fin = Plate(Sickle(0.44f, 0.54f, -25, 0.05f, 0.02f, 4), 0.3f, 0.03f, 0.008f);
  model.Add(kAccent, Repeated(std::move(fin), 6, 15));
  model.Add(kTrim, Lathe({{0, 0.54f}, {0.07f, 0.54f}, {0.06f, 0.58f}, {0.025f, 0.65f}, {0, 0.67f}}, 16));
  AddTip(model);
  return model.Take("Twister");
}

Mesh StarTop() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.2f, 0.15f},
                          {0.3f, 0.22f},
                          {0.33f, 0.27f},
                          {0.31f, 0.33f},
                          {0.22f, 0.39f},
                          {0.1f, 0.42f},
                          {0, 0.43f}}));
  model.Add(kPaint, Plate(Star(5, 0.6f, 0.31f, 90), 0.29f, 0.07f, 0.02f));
  model.Add(kAccent, Dome(0.13f, 0.11f, 0.41f, 28));
  model.Add(kAccent, Torus(0.32f, 0.02f, 0.33f, 36));
  // The star starts at 90 and the studs at -90. With five points 72 degrees apart, a half turn is
  // two and a half steps, so flipping just one sign would shift the studs by half a point.
  model.Add(kTrim, Around(Translated(Stud(0.038f), {0, 0.33f, 0}), 5, 0.48f, -90));
  AddTip(model);
  return model.Take("Star");
}

Mesh Buzzsaw() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.2f, 0.13f},
                          {0.4f, 0.2f},
                          {0.47f, 0.25f},
                          {0.48f, 0.3f},
                          {0.46f, 0.34f},
                          {0.34f, 0.39f},
                          {0.18f, 0.42f},
                          {0, 0.43f}}));
  // Fourteen teeth are 25.7 degrees apart and each gets nine tenths of that, about 23.1, which
  // leaves a narrow gap between neighbours. The inner radius of 0.44 lies inside the body's rim,
  // so the roots are buried.
  Mesh tooth = Plate(SawTooth(0.44f, 0.6f, 360.0f / 14 * 0.9f), 0.28f, 0.045f, 0.01f);
  model.Add(kAccent, Repeated(std::move(tooth), 14));
  model.Add(kAccent, Torus(0.35f, 0.02f, 0.385f, 36, 0.7f));
  // A hex nut on top holds the blade.
  model.Add(kTrim, Lathe({{0, 0.41f}, {0.12f, 0.41f}, {0.125f, 0.47f}, {0.1f, 0.49f}, {0, 0.49f}}, 6,
                         {.creaseDegrees = 30}));
  model.Add(kTrim, Lathe({{0, 0.49f}, {0.05f, 0.49f}, {0.05f, 0.53f}, {0.03f, 0.545f}, {0, 0.545f}}, 16));
  AddTip(model);
  return model.Take("Buzzsaw");
}

Mesh Hornet() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.04f, 0.08f},
                          {0.14f, 0.12f},
                          {0.27f, 0.2f},
                          {0.36f, 0.3f},
                          {0.4f, 0.4f},
                          {0.39f, 0.48f},
                          {0.34f, 0.56f},
                          {0.25f, 0.62f},
                          {0.13f, 0.66f},
                          {0, 0.67f}}));
  // The rings take the trim slot here, which leaves the accent colour to the wings alone.
  model.Add(kTrim, Torus(0.385f, 0.022f, 0.33f, 40, 0.8f));
  model.Add(kTrim, Torus(0.35f, 0.02f, 0.55f, 36, 0.8f));
  // Four wings lifted off the shoulders.
  Mesh wing = Raised(Plate(Petal(0.22f, 0.38f, 0.17f, 7), 0.47f, 0.03f, 0.01f), 22, 0.3f, 0.47f);
  model.Add(kAccent, Repeated(std::move(wing), 4, 45));
  model.Add(kTrim, Lathe({{0, 0.655f}, {0.06f, 0.655f}, {0.035f, 0.69f}, {0, 0.7f}}, 16));
  model.Add(kTrim, Around(Translated(Stud(0.026f), {0, 0.61f, 0}), 6, 0.27f, 0));
  AddTip(model);
  return model.Take("Hornet");
}

// The shroud's outline ends on its first point, (0.44, 0.21), which makes it a closed loop with an
// inner wall; the hub's outline ends on the axis instead.
Mesh Turbine() {
  MeshAssembler model(3);
  // The shroud: a thick ring around the vanes.
  model.Add(kPaint, Lathe({{0.44f, 0.21f},
                           {0.5f, 0.175f},
                           {0.56f, 0.19f},
                           {0.585f, 0.24f},
                           {0.585f, 0.3f},
                           {0.565f, 0.35f},
                           {0.51f, 0.37f},
                           {0.455f, 0.36f},
                           {0.44f, 0.33f},
                           {0.44f, 0.21f}},
                          kBodySegments, {.creaseDegrees = 40}));
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.16f, 0.12f},
                          {0.24f, 0.18f},
                          {0.255f, 0.3f},
                          {0.22f, 0.37f},
                          {0.12f, 0.42f},
                          {0, 0.43f}}));
  // The vane is 0.21 long and centred at 0.345, so it reaches from 0.24 to 0.45 and both ends sink
  // in: into the hub, about 0.25 wide at this height, and through the shroud's inner wall at 0.44.
  Mesh vane = Translated(Pitched(Box({0.21f, 0.11f, 0.025f}), 35, 0.27f), {0.345f, 0, 0});
  model.Add(kAccent, Repeated(std::move(vane), 10));
  model.Add(kAccent, Torus(0.25f, 0.02f, 0.33f, 32));
  model.Add(kTrim, Dome(0.08f, 0.07f, 0.41f, 20));
  model.Add(kTrim, Torus(0.585f, 0.018f, 0.27f, 40));
  AddTip(model);
  return model.Take("Turbine");
}

Mesh Urchin() {
  MeshAssembler model(3);
  std::vector<Vec2> ball = Arc({0, 0.33f}, {0.31f, 0.3f}, -70, 90, 12);
  // The arc begins at about (0.106, 0.048), off the axis. This extra first point closes the
  // underside with an almost flat disc, and it must go in front to keep the outline running
  // upwards.
  ball.insert(ball.begin(), Vec2{0, 0.05f});
  model.Add(kPaint, Body(ball));
  Mesh spike = Spike(0.055f, 0.24f);
  for (int i = 0; i < 10; ++i) {
    float a = 36.0f * static_cast<float>(i);
    // The minus on z makes growing angles turn the same way as a positive turn about +Y. The 0.12
    // lifts each spike about 7 degrees above level.
    Vec3 out{std::cos(a * kDegToRad), 0.12f, -std::sin(a * kDegToRad)};
    // `out` is longer than one, so it is normalised before it sets a distance: the root then lies
    // 0.28 from the ball's centre, under the surface at roughly 0.31.
    model.Add(kTrim, Aimed(spike, out, Vec3{0, 0.33f, 0} + out.Normalized() * 0.28f));
  }
  for (int i = 0; i < 5; ++i) {
    // Starting at 18 puts each upper spike midway between two of the lower ones, which stand at
    // multiples of 36.
    float a = 72.0f * static_cast<float>(i) + 18;
    Vec3 out{0.75f * std::cos(a * kDegToRad), 0.8f, -0.75f * std::sin(a * kDegToRad)};
    model.Add(kTrim, Aimed(Spike(0.05f, 0.16f), out, Vec3{0, 0.33f, 0} + out.Normalized() * 0.27f));
  }
  model.Add(kAccent, Torus(0.305f, 0.028f, 0.33f, 40));
  model.Add(kAccent, Dome(0.08f, 0.06f, 0.615f, 20));
  AddTip(model);
  return model.Take("Urchin");
}

Mesh Halo() {
  MeshAssembler model(3);
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.2f, 0.15f},
                          {0.35f, 0.24f},
                          {0.405f, 0.3f},
                          {0.395f, 0.37f},
                          {0.33f, 0.43f},
                          {0.2f, 0.48f},
                          {0, 0.5f}}));
  model.Add(kAccent, Torus(0.53f, 0.05f, 0.34f, 48, 0.4f, 8));
  // The cylinder is built upright, so a quarter turn lays it along X while it is still centred on
  // the origin. At radius 0.45 its length of 0.17 covers 0.365 to 0.535, bridging the body and the
  // free-standing ring.
  Mesh spoke = Rotated(Cylinder(0.02f, 0.17f, 8), Quat::AngleAxis(90, Vec3::Forward()));
  model.Add(kTrim, Around(Translated(std::move(spoke), {0, 0.34f, 0}), 4, 0.45f, 45));
  model.Add(kTrim, Lathe({{0, 0.48f}, {0.09f, 0.48f}, {0.1f, 0.52f}, {0.07f, 0.57f}, {0, 0.6f}}, 6,
                         {.creaseDegrees = 30}));
  AddTip(model);
  return model.Take("Halo");
}

Mesh Blossom() {
  MeshAssembler model(3);
  model.Add(
      kPaint,
      Body({{0.05f, 0.09f}, {0.2f, 0.15f}, {0.29f, 0.22f}, {0.31f, 0.28f}, {0.25f, 0.33f}, {0.0f, 0.34f}}));
  // Tipped by 14 degrees about radius 0.12, a point at radius 0.5 rises by 0.38 times sin 14,
  // about 0.09, so the petals form a shallow cup.
  Mesh petal = Raised(Plate(Petal(0.1f, 0.5f, 0.26f), 0.3f, 0.045f, 0.012f), 14, 0.12f, 0.3f);
  model.Add(kPaint, Repeated(std::move(petal), 6));
  model.Add(kAccent, Dome(0.17f, 0.12f, 0.31f, 24));
  // The inner petals start at 30, half of the 60 degree step, so they fall between the outer ones.
  model.Add(kAccent,
            Repeated(Raised(Plate(Petal(0.14f, 0.26f, 0.12f, 6), 0.345f, 0.03f, 0.008f), 22, 0.15f, 0.345f),
                     6, 30));
  model.Add(kTrim, Around(Translated(Stud(0.03f, 6), {0, 0.4f, 0}), 8, 0.13f, 0));
  model.Add(kTrim, Dome(0.06f, 0.05f, 0.42f, 16));
  AddTip(model);
  return model.Take("Blossom");
}

Mesh Titan() {
  MeshAssembler model(3);
  // The limit of 30 matters here: the bends at (0.5, 0.24), (0.52, 0.38) and (0.49, 0.43) are
  // about 35, 31 and 39 degrees. They stay crisp now, but Body's default of 40 would smooth all
  // three.
  model.Add(kPaint, Body({{0.05f, 0.09f},
                          {0.22f, 0.12f},
                          {0.42f, 0.18f},
                          {0.5f, 0.24f},
                          {0.52f, 0.3f},
                          {0.52f, 0.38f},
                          {0.49f, 0.43f},
                          {0.38f, 0.47f},
                          {0.2f, 0.5f},
                          {0, 0.51f}},
                         30));
  Mesh bumper = Extrude(Sector(0.4f, 0.6f, 42, 5), 0.23f, 0.39f, {.bevel = 0.03f});
  model.Add(kAccent, Repeated(std::move(bumper), 4, 45));
  model.Add(kAccent, Torus(0.2f, 0.025f, 0.5f, 32));
  Mesh bolt = Lathe({{0, 0.47f}, {0.035f, 0.47f}, {0.035f, 0.5f}, {0.03f, 0.515f}, {0, 0.515f}}, 6,
                    {.creaseDegrees = 30});
  // Repeated only turns its part, so the bolt is first moved out to radius 0.32. Eight bolts from
  // 22.5 stand 45 degrees apart, which places them on either side of the bumpers' centre lines at
  // 45, 135 and so on.
  model.Add(kTrim, Repeated(Translated(std::move(bolt), {0.32f, 0, 0}), 8, 22.5f));
  model.Add(kTrim, Lathe({{0, 0.5f}, {0.11f, 0.5f}, {0.11f, 0.56f}, {0.08f, 0.59f}, {0, 0.59f}}, 8,
                         {.creaseDegrees = 30}));
  AddTip(model);
  return model.Take("Titan");
}

struct SkinEntry {
  std::string_view name;
  Mesh (*build)();
};

// The position in this table is the skin number, so reordering entries changes which top a number
// gives. Too many entries fail to compile, but too few leave an empty name and a null `build` that
// BuildSkinMesh would call.
constexpr std::array<SkinEntry, kSkinCount> kSkins{{
    {"Classic", Classic},
    {"Blade", Blade},
    {"Saucer", Saucer},
    {"Twister", Twister},
    {"Star", StarTop},
    {"Buzzsaw", Buzzsaw},
    {"Hornet", Hornet},
    {"Turbine", Turbine},
    {"Urchin", Urchin},
    {"Halo", Halo},
    {"Blossom", Blossom},
    {"Titan", Titan},
}};

bool InRange(int skin) { return skin >= 0 && skin < kSkinCount; }
}  // namespace

std::string_view SkinName(int skin) {
  return InRange(skin) ? kSkins[static_cast<size_t>(skin)].name : std::string_view{};
}

Mesh BuildSkinMesh(int skin) {
  // The check must come before the cast to size_t, which would turn -1 into a huge index.
  if (!InRange(skin)) return Mesh{};
  // The model is built afresh on each call, so a caller that needs it often should keep the
  // result.
  return kSkins[static_cast<size_t>(skin)].build();
}

}  // namespace sf
