/*
 * Assembles each hazard upwards from a shared plinth, with lathed bodies, extruded bars and small
 * trim sorted into three material slots. Most parts start slightly inside the one below, so joints
 * stay hidden without exact fits. Heights and radii are plain numbers repeated between
 * neighbouring parts, so moving one part means checking those that touch it.
 */
#include "content/meshes/HazardMeshes.h"

#include <cmath>

#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/MeshAssembler.h"
#include "content/meshes/Outlines.h"
#include "content/meshes/PartShapes.h"
#include "content/meshes/Primitives.h"

namespace sf {

namespace {
using namespace primitives;

// These are the slot indices passed to Add, so each assembler here is created with three slots.
constexpr size_t kPaint = 0, kStripe = 1, kBase = 2;
constexpr int kSegments = 40;

/// The low dark plinth every hazard stands on.
Mesh Plinth(float radius) {
  // The plinth is widest at 0.05 above the ground, 0.04 beyond the given radius: 0.86 gives a foot
  // 0.9 round. Its top is at 0.16, where the bodies begin.
  return Lathe(
      {{0, 0}, {radius, 0}, {radius + 0.04f, 0.05f}, {radius, 0.13f}, {radius - 0.1f, 0.16f}, {0, 0.16f}},
      kSegments, {.creaseDegrees = 40});
}

/// A slightly cushioned ring band of the post, from y0 to y1.
Mesh Band(float radius, float y0, float y1) {
  const float lip = 0.035f;
  // The profile has no end caps. Stacked bands of one radius meet in the same circle, 0.015 inside
  // it, so the post closes and shows a groove at each joint.
  return Lathe({{radius - 0.015f, y0},
                {radius + 0.012f, y0 + lip},
                {radius + 0.012f, y1 - lip},
                {radius - 0.015f, y1}},
               kSegments, {.creaseDegrees = 60});
}
}  // namespace

Mesh BumperPostMesh() {
  constexpr float r = 0.7f, bottom = 0.16f, top = 1.5f;
  constexpr int kBands = 5;
  MeshAssembler post(3);
  post.Add(kBase, Plinth(0.86f));
  for (int i = 0; i < kBands; ++i) {
    // Each band is 0.268 high, the first from 0.16 to 0.428. An odd number of bands puts paint at
    // both the bottom and the top.
    float y0 = bottom + (top - bottom) * static_cast<float>(i) / kBands;
    float y1 = bottom + (top - bottom) * static_cast<float>(i + 1) / kBands;
    post.Add(i % 2 == 0 ? kPaint : kStripe, Band(r, y0, y1));
  }
  post.Add(kPaint, Dome(r - 0.01f, 0.26f, top, kSegments));
  // This ring covers the seam where the last band, 0.685 round at its top, meets the dome of 0.69.
  post.Add(kBase, Torus(r, 0.04f, top, kSegments));
  post.Add(kBase, Lathe({{0, 1.72f}, {0.11f, 1.72f}, {0.12f, 1.78f}, {0, 1.78f}}, 16));
  post.Add(kStripe, Translated(Stud(0.13f, 14), {0, 1.88f, 0}));
  return post.Take("bumper post");
}

Mesh PaddleMesh() {
  MeshAssembler paddle(3);
  paddle.Add(kBase, Plinth(0.56f));
  // The post is open at both ends: its foot stands on the plinth, and its top at 1.16 reaches into
  // the hub, which starts at 1.12.
  paddle.Add(kStripe, Lathe({{0.34f, 0.16f}, {0.3f, 0.3f}, {0.28f, 1.1f}, {0.3f, 1.16f}}, kSegments,
                            {.creaseDegrees = 40}));
  paddle.Add(kBase,
             Lathe({{0, 1.12f}, {0.4f, 1.12f}, {0.42f, 1.16f}, {0.42f, 1.44f}, {0.4f, 1.48f}, {0, 1.48f}},
                   kSegments, {.creaseDegrees = 40}));
  paddle.Add(kPaint, Extrude(Stadium(2.9f, 0.36f), 1.16f, 1.44f, {.bevel = 0.06f}));
  for (float x : {-1.12f, -0.86f, 0.86f, 1.12f}) {
    Outline sleeve{{x - 0.06f, -0.2f}, {x + 0.06f, -0.2f}, {x + 0.06f, 0.2f}, {x - 0.06f, 0.2f}};
    // The sleeves stand 0.02 above and below the bar, so their faces never coincide with it and
    // flicker.
    paddle.Add(kStripe, Extrude(sleeve, 1.14f, 1.46f, {.bevel = 0.025f}));
  }
  paddle.Add(kStripe, Dome(0.2f, 0.13f, 1.48f, 24));
  return paddle.Take("paddle");
}

Mesh SpikedDrumMesh() {
  MeshAssembler drum(3);
  drum.Add(kBase, Plinth(1.06f));
  drum.Add(kPaint, Lathe({{0, 0.14f},
                          {0.9f, 0.14f},
                          {0.95f, 0.18f},
                          {0.96f, 0.3f},
                          {0.96f, 1.0f},
                          {0.94f, 1.12f},
                          {0.88f, 1.16f},
                          {0, 1.16f}},
                         48, {.creaseDegrees = 40}));
  drum.Add(kStripe, Torus(0.965f, 0.045f, 0.32f, 48));
  drum.Add(kStripe, Torus(0.965f, 0.045f, 0.98f, 48));
  constexpr int kSide = 12, kTop = 8;
  for (int i = 0; i < kSide; ++i) {
    float a = 360.0f * static_cast<float>(i) / kSide * kDegToRad;
    Vec3 out{std::cos(a), 0, std::sin(a)};
    // The spike's upright axis is aimed outwards, with its base at 0.94, just inside the wall at
    // 0.96. The height of 0.65 is midway between the two trim rings.
    drum.Add(kBase, Aimed(Spike(0.075f, 0.16f), out, out * 0.94f + Vec3{0, 0.65f, 0}));
  }
  // Eight spikes are 45 degrees apart, so 22.5 is half a step. Their bases at 1.15 sink 0.01 into
  // the lid.
  drum.Add(kBase, Around(Translated(Spike(0.085f, 0.26f), {0, 1.15f, 0}), kTop, 0.68f, 22.5f));
  drum.Add(kBase, Dome(0.3f, 0.1f, 1.16f, 32));
  drum.Add(kStripe, Torus(0.3f, 0.025f, 1.165f, 32));
  return drum.Take("spiked drum");
}

}  // namespace sf
