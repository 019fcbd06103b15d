/*
 * Describes each arena as a small function that returns a ShapeDesign: a rim, its holes and hints
 * for where points go. A table of these functions fixes the index of each shape, and
 * PlatformShapeAt runs an entry through BuildPlatformShape and keeps the result in a slot shared
 * by the whole program. PlatformShapes fills its list through the same slots, so a shape is not
 * meshed a second time. Point hints left unset keep ShapeDesign's defaults.
 */
#include "content/arena/PlatformShapes.h"

#include <array>
#include <cmath>
#include <memory>

#include "content/arena/PlatformShapeBuilder.h"
#include "content/arena/ShapePrimitives.h"

namespace sf {

namespace {

// At radius 0.5 this gives edges of about 0.0196, shorter than kTopMeshSpacing (0.03), so the
// mesher need not split them.
constexpr int kRimSegments = 160;
constexpr int kHoleSegments = 40;

Polygon Rim() { return CirclePolygon({0, 0}, kPlatformTopRadius, kRimSegments); }

Polygon Hole(float x, float y, float radius) { return CirclePolygon({x, y}, radius, kHoleSegments); }

/// Evenly spread angles: `count` of them starting at `first` degrees.
std::vector<float> Around(int count, float first) {
  std::vector<float> out;
  // 360.0f * i is a float before the division, so no angle is truncated. Around(3, 90) gives 90,
  // 210 and 330; the full turn back to the first angle is left out, so no hole or item is doubled.
  for (int i = 0; i < count; ++i) out.push_back(first + 360.0f * i / count);
  return out;
}

/// `count` holes of one size on a ring around the centre.
std::vector<Polygon> HoleRing(int count, float ringRadius, float holeRadius, float firstDeg) {
  std::vector<Polygon> out;
  // Neighbouring holes leave 2 * ringRadius * sin(180 / count) - 2 * holeRadius between them: for
  // six holes of 0.045 on a ring of 0.27 that is 0.27 - 0.09 = 0.18, well over a spinner's width
  // of 0.04.
  for (float angle : Around(count, firstDeg))
    out.push_back(
        Hole(ringRadius * std::cos(angle * kDegToRad), ringRadius * std::sin(angle * kDegToRad), holeRadius));
  return out;
}

ShapeDesign ClassicDisc() {
  ShapeDesign d{"Classic", "classic_disc", Rim(), {}, {}};
  d.points.hurdleCount = 5;
  d.points.envItemDegrees = Around(8, 22.5f);
  return d;
}

ShapeDesign CentreHole() {
  ShapeDesign d{"Donut", "centre_hole", Rim(), {Hole(0, 0, 0.1f)}, {}};
  // The centre is a hole here. This start lies 0.19 - 0.1 = 0.09 from its edge, just over the 0.08
  // that PointPlacer asks for the player.
  d.points.playerStart = {0, 0.19f};
  d.points.botRingRadius = 0.33f;
  return d;
}

ShapeDesign TwoHoles() {
  ShapeDesign d{"Twin Pools", "two_holes", Rim(), {Hole(-0.2f, 0, 0.085f), Hole(0.2f, 0, 0.085f)}, {}};
  d.points.botRingRadius = 0.34f;
  d.points.envItemDegrees = Around(6, 30);
  return d;
}

ShapeDesign ThreeHoles() {
  ShapeDesign d{"Trefoil", "three_holes", Rim(), HoleRing(3, 0.21f, 0.08f, 90), {}};
  // Between two holes rather than just behind one: from there a bump in the opening seconds threw
  // a newcomer into the hole (of 300 newcomer matches, 53 lost within 3 s and 37% won; from here
  // 27 and 60%).
  d.points.playerStart = {0.19f, 0.15f};
  d.points.botRingRadius = 0.36f;
  d.points.botRingStartDeg = 30;
  return d;
}

ShapeDesign HoleRingShape() {
  ShapeDesign d{"Portholes", "hole_ring", Rim(), HoleRing(6, 0.27f, 0.045f, 0), {}};
  d.points.botRingRadius = 0.4f;
  // Holes sit at 0, 60, 120 degrees and so on, so 30 starts the ring midway between two of them.
  d.points.botRingStartDeg = 30;
  d.points.hurdleCount = 6;
  return d;
}

ShapeDesign RimNotches() {
  ShapeDesign d{
      "Bitten", "rim_notches", BittenCircle(kPlatformTopRadius, 4, 0.085f, 45, kRimSegments), {}, {}};
  d.points.botRingRadius = 0.3f;
  d.points.botRingStartDeg = 0;
  return d;
}

ShapeDesign InnerIsland() {
  ShapeDesign d{"Island", "inner_island", Rim(), RingGap(0.2f, 0.035f, 3, 0.09f, 90), {}};
  d.points.playerStart = {0, 0.1f};  // on the island
  d.points.botRingRadius = 0.37f;
  d.points.hurdleCount = 0;  // the island and its bridges stay clear
  d.points.wanderCount = 12;
  d.points.envItemDegrees = Around(6, 30);
  return d;
}

ShapeDesign StarRim() {
  // 0.465 + 0.035 = 0.5: the lobe tips just reach kPlatformTopRadius, the limit of unit space.
  ShapeDesign d{"Starflower", "star_rim", LobedCircle(0.465f, 0.035f, 6, 192), {}, {}};
  d.points.envItemDegrees = Around(6, 0);  // on the lobe tips
  return d;
}

ShapeDesign OffCentre() {
  ShapeDesign d{"Lopsided",
                "off_centre",
                Rim(),
                {Hole(0.12f, 0.07f, 0.12f), Hole(-0.24f, 0.16f, 0.04f), Hole(-0.27f, -0.12f, 0.04f),
                 Hole(0.05f, -0.3f, 0.04f), Hole(0.3f, -0.2f, 0.04f)},
                {}};
  // The big hole's edge passes only about 0.02 from the centre, so the player starts up here,
  // about 0.09 clear of it.
  d.points.playerStart = {-0.05f, 0.2f};
  d.points.botRingRadius = 0.36f;
  return d;
}

ShapeDesign CrossSlots() {
  std::vector<Polygon> slots;
  // Slots on the diagonals leave the X and Y axes open as the crossing roads.
  for (float angle : Around(4, 45)) {
    Vec2 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    slots.push_back(SlotPolygon({direction * 0.12f, direction * 0.3f}, 0.035f));
  }
  ShapeDesign d{"Crossroads", "cross_slots", Rim(), slots, {}};
  d.points.botRingRadius = 0.41f;
  d.points.botRingStartDeg = 0;
  return d;
}

ShapeDesign Pinwheel() {
  std::vector<Polygon> blades;
  for (float angle : Around(3, 90))
    blades.push_back(SlotPolygon(SpiralLine(0.12f, 0.36f, angle, angle + 140, 28), 0.03f));
  ShapeDesign d{"Pinwheel", "pinwheel", Rim(), blades, {}};
  d.points.playerStart = {0, 0};  // the blades leave room only in the middle
  d.points.botRingRadius = 0.3f;
  d.points.botRingStartDeg = 0;
  return d;
}

ShapeDesign CogRim() {
  ShapeDesign d{"Cog",
                "cog_rim",
                BittenCircle(kPlatformTopRadius, 12, 0.04f, 15, 192),
                HoleRing(4, 0.2f, 0.05f, 45),
                {}};
  d.points.botRingRadius = 0.34f;
  d.points.envItemDegrees = Around(6, 0);  // on every other tooth
  return d;
}

ShapeDesign Archipelago() {
  ShapeDesign d{"Archipelago",
                "archipelago",
                Rim(),
                {Hole(0, 0.02f, 0.06f), Hole(0.22f, 0.12f, 0.07f), Hole(-0.21f, 0.17f, 0.06f),
                 Hole(-0.17f, -0.2f, 0.07f), Hole(0.15f, -0.23f, 0.05f), Hole(0.35f, -0.06f, 0.045f),
                 Hole(-0.35f, -0.02f, 0.045f), Hole(0.04f, 0.32f, 0.055f)},
                {}};
  d.points.playerStart = {0, 0.17f};
  d.points.hurdleCount = 0;  // the water already does the work here
  d.points.wanderCount = 12;
  return d;
}

using DesignFn = ShapeDesign (*)();
// The position here is the public index and the play order, so moving an entry changes which arena
// an index means. kShapeCount follows the table by itself.
constexpr DesignFn kDesigns[] = {ClassicDisc, CentreHole,  TwoHoles,   ThreeHoles, HoleRingShape,
                                 RimNotches,  InnerIsland, StarRim,    OffCentre,  CrossSlots,
                                 Pinwheel,    CogRim,      Archipelago};
constexpr size_t kShapeCount = sizeof(kDesigns) / sizeof(kDesigns[0]);

/// Shapes built so far; each is made the first time it is asked for.
std::array<std::unique_ptr<PlatformShape>, kShapeCount>& Built() {
  // Slots hold pointers into the heap and the array never grows, so references handed out earlier
  // survive later builds.
  static std::array<std::unique_ptr<PlatformShape>, kShapeCount> built;
  return built;
}

}  // namespace

size_t PlatformShapeCount() { return kShapeCount; }

// Runs the design function, which makes the polygons but no meshes, and returns a copy because the
// design is a temporary.
std::string PlatformShapeKey(size_t index) { return kDesigns[index]().key; }

const PlatformShape& PlatformShapeAt(size_t index) {
  auto& slot = Built()[index];
  // If the build throws, the slot stays empty and the next call tries again.
  if (!slot) slot = std::make_unique<PlatformShape>(BuildPlatformShape(kDesigns[index]()));
  return *slot;
}

const std::vector<PlatformShape>& PlatformShapes() {
  static const std::vector<PlatformShape> shapes = [] {
    std::vector<PlatformShape> all;
    // Copies each shape, so these elements have other addresses than the ones PlatformShapeAt
    // returns.
    for (size_t i = 0; i < kShapeCount; ++i) all.push_back(PlatformShapeAt(i));
    return all;
  }();
  return shapes;
}

}  // namespace sf
