/*
 * Builds each decoration from lathed, extruded and primitive parts that a MeshAssembler collects
 * by material slot. Parts are shaped round the origin, then scaled, turned and moved, and that
 * order matters because each step works on the result of the one before. Neighbouring parts often
 * overlap slightly so that no gap shows where they meet. Stones come from one helper that
 * displaces a ball by a hash of its corner positions, so shape depends on the seed and not on call
 * order.
 */
#include "content/meshes/DecorMeshes.h"

#include <cmath>
#include <cstdint>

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

/// A repeatable bump between -1 and 1 for a direction and a seed (no state, no library).
float Bump(Vec3 d, uint32_t seed) {
  // Rounding to thousandths lets corners that differ only by tiny float errors usually share a
  // bump, so the surface does not tear there. The step through int32_t keeps negatives defined:
  // -0.5 becomes -500, then wraps to 4294966796, whereas a negative float cast straight to
  // unsigned is undefined.
  auto quantise = [](float v) {
    return static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 1000.0f)));
  };
  uint32_t h = seed * 0x9E3779B9u;
  for (uint32_t v : {quantise(d.x), quantise(d.y), quantise(d.z)}) {
    h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
  }
  // The low 16 bits map 0 to -1 and 65535 to 1.
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

/// A lumpy stone: a coarse ball pushed in and out per corner, then cut into facets.
Mesh Stone(float radius, Vec3 stretch, uint32_t seed) {
  Mesh ball = Sphere(1, 6, 9);
  // Each corner moves to between 0.82 and 1.18 of its distance. This happens on the unit ball,
  // before scaling, so one seed gives the same lumps at any size or stretch.
  for (Vec3& p : ball.positions) p = p * (1.0f + 0.18f * Bump(p, seed));
  ball = Scaled(std::move(ball), stretch * radius);
  return Faceted(ball);
}
}  // namespace

Mesh BuoyMesh() {
  MeshAssembler buoy(4);
  buoy.Add(0, Lathe({{0, -0.35f},
                     {0.5f, -0.35f},
                     {0.6f, -0.12f},
                     {0.62f, 0.12f},
                     {0.52f, 0.3f},
                     {0.22f, 0.4f},
                     {0, 0.41f}},
                    32, {.creaseDegrees = 40}));
  buoy.Add(1, Torus(0.6f, 0.07f, 0.0f, 32, 1.2f));
  for (int i = 0; i < 3; ++i) {
    float a = 120.0f * static_cast<float>(i) * kDegToRad;
    Vec3 foot{0.3f * std::cos(a), 0.36f, 0.3f * std::sin(a)},
        head{0.1f * std::cos(a), 1.45f, 0.1f * std::sin(a)};
    // Raising the unit cylinder by half its length puts its foot at the origin, so the scaling
    // below stretches it upwards only. Scaling first would leave the foot off the origin for any
    // length but 1.
    Mesh leg = Translated(Cylinder(0.035f, 1, 8), {0, 0.5f, 0});
    leg = Scaled(std::move(leg), {1, Distance(foot, head), 1});
    buoy.Add(2, Aimed(std::move(leg), head - foot, foot));
  }
  buoy.Add(2, Torus(0.2f, 0.03f, 1.0f, 20));
  // This disc spans 1.42 to 1.48 and hides the leg ends, which meet it at 1.45.
  buoy.Add(2, Lathe({{0, 1.42f}, {0.16f, 1.42f}, {0.16f, 1.48f}, {0, 1.48f}}, 20));
  buoy.Add(3, Translated(Stud(0.12f, 14), {0, 1.6f, 0}));
  buoy.Add(0, Lathe({{0, 1.7f}, {0.16f, 1.7f}, {0.02f, 1.88f}, {0, 1.88f}}, 16));
  return buoy.Take("buoy");
}

Mesh PalmMesh() {
  MeshAssembler palm(4);
  palm.Add(0,
           Lathe({{0, -0.3f}, {1.1f, -0.3f}, {1.05f, 0.02f}, {0.85f, 0.2f}, {0.45f, 0.36f}, {0, 0.4f}}, 28));
  // The trunk leans out over the water in ringed sections.
  constexpr int kSections = 7;
  constexpr float kHeight = 3.3f;
  // The squared term bends the trunk more towards the top: it starts upright at (0, 0.3), sunk in
  // the sand that peaks at 0.4, and ends at (0.75, 3.6).
  auto along = [&](float t) { return Vec3{0.75f * t * t, 0.3f + kHeight * t, 0}; };
  for (int i = 0; i < kSections; ++i) {
    float t0 = static_cast<float>(i) / kSections, t1 = static_cast<float>(i + 1) / kSections;
    Vec3 a = along(t0), b = along(t1);
    float r0 = 0.2f - 0.08f * t0, r1 = 0.2f - 0.08f * t1, h = Distance(a, b);
    // Each section flares at its foot and narrows to the next one's base radius, which makes the
    // rings. The 2 percent of extra length covers the wedge that opens where two sections meet at
    // an angle.
    Mesh section = Lathe({{0, 0}, {r0 + 0.035f, 0}, {r0 + 0.03f, h * 0.25f}, {r1, h * 1.02f}, {0, h * 1.02f}},
                         10, {.creaseDegrees = 60});
    palm.Add(1, Aimed(std::move(section), b - a, a));
  }
  const Vec3 crown = along(1);
  constexpr int kFronds = 7;
  for (int i = 0; i < kFronds; ++i) {
    float degrees = 360.0f * static_cast<float>(i) / kFronds + 10;
    float droop = i % 2 == 0 ? -28.0f : -16.0f;
    Mesh frond = Extrude(Petal(0.0f, 1.45f, 0.42f, 9), -0.02f, 0.02f, {.bevel = 0.01f});
    // The droop comes before the turn about Up, so every frond tips down along its own length; in
    // the other order all would tilt about one fixed axis and some would rise.
    frond = Rotated(std::move(frond), Quat::AngleAxis(droop, Vec3::Forward()));
    frond = Rotated(std::move(frond), Quat::AngleAxis(degrees, Vec3::Up()));
    palm.Add(2, Translated(std::move(frond), crown));
  }
  for (int i = 0; i < 3; ++i) {
    float a = (120.0f * static_cast<float>(i) + 40) * kDegToRad;
    palm.Add(3, Translated(Stud(0.1f, 10), crown + Vec3{0.13f * std::cos(a), -0.12f, 0.13f * std::sin(a)}));
  }
  return palm.Take("palm");
}

Mesh RockMesh() {
  MeshAssembler rock(3);
  rock.Add(0, Translated(Stone(0.8f, {1.0f, 1.45f, 0.85f}, 7), {0, 0.3f, 0}));
  rock.Add(1, Translated(Stone(0.45f, {1.1f, 1.0f, 0.9f}, 11), {0.62f, 0.0f, 0.48f}));
  rock.Add(1, Translated(Stone(0.34f, {1.0f, 0.9f, 1.2f}, 23), {-0.55f, -0.05f, -0.55f}));
  // The moss is a flat stone, about 0.16 to either side of y = 1.38, laid over the big stone's top
  // near 1.46.
  rock.Add(2, Translated(Stone(0.5f, {1.05f, 0.32f, 0.9f}, 31), {0.02f, 1.38f, 0.0f}));
  return rock.Take("rock");
}

Mesh LifebuoyMesh() {
  // Eight wedges of 45 degrees, four of each colour. The count has to stay even, or the last wedge
  // would match the first beside it.
  constexpr int kQuarters = 8;
  MeshAssembler ring(3);
  for (int i = 0; i < kQuarters; ++i) {
    float start = 360.0f * static_cast<float>(i) / kQuarters;
    ring.Add(i % 2 == 0 ? 0 : 1, Lathe(Loop({0.5f, 0.06f}, {0.16f, 0.15f}, 10), 6,
                                       {.sweepDegrees = 360.0f / kQuarters, .startDegrees = start}));
  }
  // The rope looped round the outside, held at four points.
  ring.Add(2, Torus(0.68f, 0.018f, 0.06f, 48, 1, 5));
  for (int i = 0; i < 4; ++i) {
    // The offset of 22.5 degrees is half a wedge, so the holders sit in the middle of wedges 0, 2,
    // 4 and 6, all in slot 0.
    float a = (90.0f * static_cast<float>(i) + 22.5f) * kDegToRad;
    ring.Add(2, Translated(Rotated(Torus(0.04f, 0.016f, 0, 10, 1, 4), Quat::AngleAxis(90, Vec3::Right())),
                           {0.66f * std::cos(a), 0.06f, 0.66f * std::sin(a)}));
  }
  return ring.Take("lifebuoy");
}

Mesh LighthouseMesh() {
  MeshAssembler house(4);
  // The rock's top, near 0.45, rises above the tower's foot at 0.3 and buries it.
  house.Add(2, Translated(Stone(1.0f, {1.1f, 0.5f, 1.0f}, 5), {0, -0.05f, 0}));
  constexpr int kBands = 4;
  constexpr float kFoot = 0.3f, kTop = 2.5f;
  // The radius falls evenly from 0.42 at the foot to 0.3 at the top. Bands are 0.55 high, so the
  // first narrows to 0.39, where the second starts.
  auto radiusAt = [](float y) { return 0.42f - 0.12f * (y - kFoot) / (kTop - kFoot); };
  for (int i = 0; i < kBands; ++i) {
    float y0 = kFoot + (kTop - kFoot) * static_cast<float>(i) / kBands;
    float y1 = kFoot + (kTop - kFoot) * static_cast<float>(i + 1) / kBands;
    house.Add(i % 2 == 0 ? 0 : 1, Lathe({{radiusAt(y0), y0}, {radiusAt(y1), y1}}, 24));
  }
  house.Add(0, Lathe({{0, kFoot}, {0.44f, kFoot}, {0.44f, kFoot + 0.04f}}, 24));
  // The bands are open tubes; this gallery closes the tower's top and carries the lantern.
  house.Add(1, Lathe({{0, 2.48f}, {0.46f, 2.5f}, {0.46f, 2.58f}, {0.36f, 2.6f}, {0, 2.6f}}, 24,
                     {.creaseDegrees = 40}));
  house.Add(3, Lathe({{0, 2.6f}, {0.22f, 2.6f}, {0.22f, 2.92f}, {0, 2.92f}}, 16, {.creaseDegrees = 40}));
  house.Add(1, Lathe({{0, 2.9f}, {0.32f, 2.9f}, {0.04f, 3.22f}, {0, 3.24f}}, 20, {.creaseDegrees = 40}));
  house.Add(1, Translated(Stud(0.05f), {0, 3.26f, 0}));
  return house.Take("lighthouse");
}

}  // namespace sf
