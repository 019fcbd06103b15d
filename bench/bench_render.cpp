// The GL renderer on a synthetic scene the size of a full match, in a hidden
// 540x960 window (run under xvfb-run -a for Mesa's llvmpipe): a platform of
// about 15,000 triangles, 11 spinners of 1,500 to 3,000 triangles each with
// their trails, fire particles and contact shadows, 10 name labels with
// flags, a few hazards and the water.
//   RenderCpu:  CPU time of Render() alone; the GPU wait (glFinish) and the
//               swap happen outside the timed part.
//   FrameRate:  whole frames, Render + glFinish + swap; the fps counters give
//               the mean and the median frame rate.
// SPINFALL_BENCH_SCREENSHOT=<file.png> saves the last frame drawn, to see
// what was measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WaterSurface.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/PngWriter.h"

namespace {

using namespace sf;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpinners = 11;
// The scene advances by this fixed step however long a frame really takes, so a slow machine draws
// the same sequence of frames as a fast one.
constexpr double kFrameSeconds = 1.0 / 60.0;

// ---- meshes ---------------------------------------------------------------

struct MeshBuilder {
  Mesh mesh;
  explicit MeshBuilder(size_t submeshes) { mesh.submeshes.resize(submeshes); }
  // Returns the index for Triangle. Positions and normals grow together, so one index addresses
  // both; the normal may come in at any non-zero length.
  uint32_t Vertex(Vec3 p, Vec3 n) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n.Normalized());
    return static_cast<uint32_t>(mesh.positions.size() - 1);
  }
  // The submesh must be below the count given to the constructor, as nothing checks it. Submeshes
  // index one shared vertex list.
  void Triangle(size_t submesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.submeshes[submesh].insert(mesh.submeshes[submesh].end(), {a, b, c});
  }
};

/// A solid of revolution round Y from a profile of (radius, height) points, top to bottom.
void Lathe(MeshBuilder& b, size_t submesh, const std::vector<Vec2>& profile, int segments) {
  // Indices are offset by the vertices already there, so several calls can fill one mesh: the
  // platform's top adds 51 rows of 145, and its side starts at vertex 7395.
  const auto first = static_cast<uint32_t>(b.mesh.positions.size());
  const auto rows = static_cast<uint32_t>(profile.size());
  for (size_t r = 0; r < profile.size(); ++r) {
    // The slope at a row runs from the row above to the row below; the first and last rows stand
    // in for their missing neighbour.
    const Vec2 prev = profile[r > 0 ? r - 1 : r], next = profile[std::min(r + 1, profile.size() - 1)];
    const Vec2 along = next - prev;  // down the profile
    // The last vertex of a row repeats the first one's place, so a row holds segments + 1 vertices
    // and the triangles below can use s + 1 without wrapping round.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 radial{std::cos(a), 0, std::sin(a)};
      // The slope turned a quarter: a wall going straight down, along = (0, -1), gets the outward
      // radial, and a flat top going outwards, along = (1, 0), gets straight up.
      const Vec3 normal = radial * -along.y + Vec3{0, along.x, 0};
      b.Vertex(radial * profile[r].x + Vec3{0, profile[r].y, 0}, normal);
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r + 1 < rows; ++r)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      // Corner a lies on the upper row and c right below it. Each strip between two rows makes 2 *
      // segments triangles; where a row has radius 0, one of each pair has no area.
      const uint32_t a = first + r * stride + s, c = a + stride;
      b.Triangle(submesh, a, a + 1, c + 1);
      b.Triangle(submesh, a, c + 1, c);
    }
}

/// The platform: a wide disc top of many rings (about 15,000 triangles in all) and its side.
MeshPtr PlatformMesh() {
  MeshBuilder b(2);
  std::vector<Vec2> top;
  // All rows lie at height 0, so the rings add load and not shape: 50 strips of 288 triangles are
  // 14,400, and the side's three strips add 864.
  for (int i = 0; i <= 50; ++i) top.push_back({9.0f * static_cast<float>(i) / 50.0f, 0});
  Lathe(b, 0, top, 144);
  Lathe(b, 1, {{9.0f, 0}, {9.0f, -0.6f}, {8.2f, -1.4f}, {6.5f, -2.0f}}, 144);
  b.mesh.name = "platform";
  return std::make_shared<const Mesh>(std::move(b.mesh));
}

/// A spinning top: body, blade ring and tip, with `segments` round (1,500 to 3,000 triangles).
MeshPtr SpinnerMesh(int segments) {
  MeshBuilder b(3);
  Lathe(b, 0,
        {{0.0f, 0.55f},
         {0.2f, 0.55f},
         {0.3f, 0.5f},
         {0.45f, 0.38f},
         {0.5f, 0.25f},
         {0.48f, 0.12f},
         {0.4f, 0.02f},
         {0.28f, -0.08f},
         {0.15f, -0.16f},
         {0.0f, -0.18f}},
        segments);
  Lathe(b, 1, {{0.5f, 0.3f}, {0.62f, 0.27f}, {0.66f, 0.2f}, {0.62f, 0.13f}, {0.5f, 0.1f}}, segments);
  Lathe(b, 2, {{0.0f, -0.12f}, {0.1f, -0.2f}, {0.07f, -0.38f}, {0.0f, -0.45f}}, segments);
  b.mesh.name = "spinner " + std::to_string(segments);
  return std::make_shared<const Mesh>(std::move(b.mesh));
}

// A fan of 96 triangles, 250 in radius, around one centre vertex. Neighbours don't share their rim
// vertices, which makes 193 in all.
MeshPtr WaterDisc() {
  MeshBuilder b(1);
  const uint32_t c = b.Vertex({}, Vec3::Up());
  for (int i = 0; i < 96; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / 96, a1 = 2 * kPi * static_cast<float>(i + 1) / 96;
    const uint32_t p0 = b.Vertex({250 * std::cos(a0), 0, 250 * std::sin(a0)}, Vec3::Up());
    const uint32_t p1 = b.Vertex({250 * std::cos(a1), 0, 250 * std::sin(a1)}, Vec3::Up());
    // p1 comes before p0 so that the winding agrees with the upward normal, as it does in Lathe.
    b.Triangle(0, c, p1, p0);
  }
  b.mesh.name = "water";
  return std::make_shared<const Mesh>(std::move(b.mesh));
}

// A drum in submesh 0 and a knob sunk into its top in submesh 1. Each profile point has a single
// normal, so the drum's rim is shaded as a rounded edge: its normal there leans both up and
// outwards.
MeshPtr PostMesh() {
  MeshBuilder b(2);
  Lathe(b, 0, {{0.0f, 1.6f}, {0.7f, 1.6f}, {0.7f, 0.0f}}, 24);
  Lathe(b, 1, {{0.0f, 2.2f}, {0.35f, 2.05f}, {0.5f, 1.7f}, {0.35f, 1.35f}, {0.0f, 1.2f}}, 24);
  b.mesh.name = "post";
  return std::make_shared<const Mesh>(std::move(b.mesh));
}

/// Flags: small striped pictures, one per bot.
SpriteSetPtr Flags() {
  auto set = std::make_shared<SpriteSet>();
  set->name = "flags";
  // One picture per spinner, including number 0, which gets no label, so that a sprite's index
  // equals the bot's number in the label text.
  for (int i = 0; i < kSpinners; ++i) {
    Image flag(48, 32);
    const Color a{0.9f, 0.1f * static_cast<float>(i % 5), 0.2f, 1},
        c{0.1f, 0.3f, 0.8f + 0.02f * static_cast<float>(i), 1};
    // Three bands of 11, 11 and 10 rows: the outer two in colour a, the middle one in c for the
    // first 16 pixels and white for the other 32.
    for (int y = 0; y < flag.height; ++y)
      for (int x = 0; x < flag.width; ++x)
        flag.Set(x, y, (y / 11) % 2 == 0 ? a : (x < 16 ? c : Color::White()));
    set->sprites.push_back(std::move(flag));
  }
  return set;
}

// ---- the scene --------------------------------------------------------------

const Color kPalette[kSpinners] = {{0.95f, 0.3f, 0.3f},  {0.3f, 0.6f, 0.95f},  {0.98f, 0.8f, 0.2f},
                                   {0.4f, 0.85f, 0.4f},  {0.8f, 0.4f, 0.9f},   {1.0f, 0.55f, 0.2f},
                                   {0.2f, 0.85f, 0.85f}, {0.95f, 0.45f, 0.7f}, {0.6f, 0.6f, 0.65f},
                                   {0.55f, 0.35f, 0.2f}, {0.9f, 0.9f, 0.9f}};

// One spinner's nodes, which belong to the world, and its circle: radius, speed in radians per
// second and starting angle. The root travels and only the body turns, so the trail, fire and
// label under the root don't whirl with it.
struct Spinner {
  Node* root;
  Node* body;
  float radius, speed, phase;
};

// Builds the whole scene in its constructor; after that, Step moves it. The spinners' places come
// from the elapsed time alone, with no physics, so every run has the same motion.
class MatchScene {
 public:
  MatchScene() {
    Node& cameraNode = world.CreateNode("Camera");
    cameraNode.SetPosition({0, 14, -10});
    cameraNode.SetLocalEulerAngles({55, 0, 0});
    cameraNode.AddBehaviour<Camera>().fieldOfView = 70;
    world.CreateNode("Light").AddBehaviour<SceneLighting>();

    Node& water = world.CreateNode("Water");
    water.SetPosition({0, -3.2f, 0});
    auto& waterRenderer = water.AddBehaviour<MeshRenderer>();
    waterRenderer.mesh = WaterDisc();
    waterRenderer.materials = {Material{{0.2f, 0.62f, 0.85f, 1}}};
    water.AddBehaviour<WaterSurface>().waveSize = 40;

    Node& platform = world.CreateNode("Platform");
    auto& platformRenderer = platform.AddBehaviour<MeshRenderer>();
    platformRenderer.mesh = PlatformMesh();
    // One material per submesh, in the order PlatformMesh fills them: top, then side. The posts
    // and spinners follow the same rule with two and three.
    platformRenderer.materials = {Material{{0.98f, 0.86f, 0.55f, 1}, 0.1f},
                                  Material{{0.95f, 0.6f, 0.35f, 1}, 0.1f}};

    const MeshPtr post = PostMesh();
    for (int i = 0; i < 4; ++i) {
      Node& hazard = world.CreateNode("Post");
      const float a = kPi / 2 * static_cast<float>(i) + 0.4f;
      hazard.SetPosition({5.5f * std::cos(a), 0, 5.5f * std::sin(a)});
      auto& r = hazard.AddBehaviour<MeshRenderer>();
      r.mesh = post;
      r.materials = {Material{{0.9f, 0.25f, 0.3f, 1}}, Material{{1, 1, 1, 1}, 0.6f}};
    }

    // Three levels of detail shared by all spinners through i % 3. A skin has 32 triangles per
    // segment, so these have 1,280, 1,792 and 2,304.
    const MeshPtr skins[3] = {SpinnerMesh(40), SpinnerMesh(56), SpinnerMesh(72)};
    const SpriteSetPtr flags = Flags();
    for (int i = 0; i < kSpinners; ++i) AddSpinner(i, skins[i % 3], flags);
  }

  /// Moves the spinners round their circles and steps the world one frame.
  void Step() {
    time += kFrameSeconds;
    for (const Spinner& s : spinners) {
      // Worked out from the total time instead of added to the last position, so rounding errors
      // don't push a spinner off its circle.
      const float a = s.phase + s.speed * static_cast<float>(time);
      s.root->SetPosition({s.radius * std::cos(a), 0.5f, s.radius * std::sin(a)});
      s.body->SetLocalEulerAngles({0, static_cast<float>(time) * 720.0f, 0});
    }
    // Runs after the nodes are placed, so the behaviours updated in this frame work from its
    // positions.
    world.Frame(kFrameSeconds);
  }

  World world;

 private:
  void AddSpinner(int i, const MeshPtr& mesh, const SpriteSetPtr& flags) {
    const Color color = kPalette[i];
    Node& root = world.CreateNode("Spinner");
    Node& body = root.CreateChild("Body");
    auto& renderer = body.AddBehaviour<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {Material{color, 0.8f}, Material{{1, 1, 1, 1}, 0.9f},
                          Material{{0.25f, 0.25f, 0.3f, 1}, 0.5f}};
    root.AddBehaviour<ContactShadow>().groundHeight = 0;

    auto& trail = root.CreateChild("Trail").AddBehaviour<TrailRenderer>();
    trail.startWidth = 0.7f;
    trail.startColor = Color{color.r, color.g, color.b, 0.8f};
    // The start colour with alpha 0, so the trail fades out without shifting towards another hue.
    trail.endColor = Color{color.r, color.g, color.b, 0};
    // Two emitters of 45 particles a second and a denser one of 90 with larger particles: 180 a
    // second per spinner, 1,980 for all 11.
    for (int k = 0; k < 3; ++k) {
      Node& fire = root.CreateChild("Fire");
      fire.SetLocalPosition({0, -0.2f, 0});
      auto& particles = fire.AddBehaviour<ParticleSystem>();
      particles.loop = true;
      particles.emissionRate = k == 2 ? 90.0f : 45.0f;
      particles.startSize = k == 2 ? 0.45f : 0.3f;
      particles.startColor = Color{1.0f, 0.6f, 0.2f, 0.8f};
      particles.Play();
    }
    // Spinner 0 stands for the player and has no label, which leaves 10. The sprite tag picks the
    // picture of the same number from Flags.
    if (i > 0) {
      Node& labelNode = root.CreateChild("Label");
      labelNode.SetLocalPosition({0, 1.4f, 0});
      auto& label = labelNode.AddBehaviour<TextLabel>();
      label.text = "<sprite=" + std::to_string(i) + "> Bot " + std::to_string(i);
      label.fontSize = 0.5f;
      label.sprites = flags;
      label.outlineWidth = 0.08f;
    }
    // Each spinner circles further out and faster than the one before. The last, i = 10, has
    // radius 7.5, inside the platform's 9, and turns at 1.1 radians per second.
    spinners.push_back(Spinner{&root, &body, 2.0f + 0.55f * static_cast<float>(i),
                               0.6f + 0.05f * static_cast<float>(i), static_cast<float>(i) * 1.7f});
  }

  std::vector<Spinner> spinners;
  double time = 0;
};

// ---- the benchmarks ---------------------------------------------------------

struct Stage {
  // The order matters: members are destroyed from the last to the first, so the scene and the
  // renderer go while the window they draw to still exists.
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<MatchScene> scene;
};

// Does nothing when the variable is unset or empty. Each call of a benchmark function opens a new
// stage, so a later one overwrites the file.
void SaveScreenshotIfAsked(GlRenderer& renderer) {
  const char* path = std::getenv("SPINFALL_BENCH_SCREENSHOT");
  if (!path || !*path) return;
  Image image;
  if (renderer.ReadPixels(image)) WritePng(image, path);
}

/// A hidden window with the renderer and the scene, warmed up; null window without a display.
Stage OpenStage(benchmark::State& state) {
  Stage stage;
  Log::SetLevel(LogLevel::Warn);
  // After SkipWithError the caller must still return by itself, which it does on seeing the null
  // window; renderer and scene are null then too.
  if (!SdlVideoAvailable()) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return stage;
  }
  WindowOptions options;
  options.hidden = true;
  // With vsync the swap would wait for the display, and FrameRate would measure its refresh rate.
  options.vsync = false;
  options.resizable = false;
  std::string error;
  stage.window = SdlWindow::Create(options, &error);
  if (!stage.window) {
    state.SkipWithError(error.c_str());
    return stage;
  }
  // Created after the window, as the renderer needs a current GL context.
  stage.renderer = std::make_unique<GlRenderer>();
  stage.scene = std::make_unique<MatchScene>();
  for (int i = 0; i < 60; ++i) {  // trails grow, particles fill in, meshes and glyphs upload
    stage.scene->Step();
    stage.renderer->Render(stage.scene->world, kWidth, kHeight);
    glFinish();
    // Read before the swap, since the back buffer's contents are undefined after it.
    if (i == 59) SaveScreenshotIfAsked(*stage.renderer);
    stage.window->Swap();
  }
  return stage;
}

// The figures are those of the last Render, not a sum or a mean over the run.
void ReportScene(benchmark::State& state, const GlRenderer& renderer) {
  state.counters["draws"] = static_cast<double>(renderer.Stats().drawCalls);
  state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
  state.counters["particles"] = static_cast<double>(renderer.Stats().particles);
}

void RenderCpu(benchmark::State& state) {
  Stage stage = OpenStage(state);
  if (!stage.window) return;
  for (auto _ : state) {
    // The scene's update stays out of the timed part; FrameRate includes it.
    stage.scene->Step();
    const auto start = std::chrono::steady_clock::now();
    stage.renderer->Render(stage.scene->world, kWidth, kHeight);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Empties the GPU's queue before the next iteration, so that its Render doesn't start behind
    // this frame's unfinished work.
    glFinish();
    stage.window->Swap();
  }
  ReportScene(state, *stage.renderer);
}
// With manual time, the reported figure is what SetIterationTime was given, and the minimum of 3
// seconds counts only that.
BENCHMARK(RenderCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void FrameRate(benchmark::State& state) {
  Stage stage = OpenStage(state);
  if (!stage.window) return;
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    stage.scene->Step();
    stage.renderer->Render(stage.scene->world, kWidth, kHeight);
    // Waits for the drawing itself; without it the time would cover little more than handing over
    // the commands.
    glFinish();
    stage.window->Swap();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  ReportScene(state, *stage.renderer);
  // Without a frame there would be no middle element to read below.
  if (frames.empty()) return;
  double total = 0;
  for (double f : frames) total += f;
  std::sort(frames.begin(), frames.end());
  // The rate of the middle frame time; with an even count it is the longer of the middle two.
  state.counters["fps_median"] = 1.0 / frames[frames.size() / 2];
  // Frames over total time, not the average of each frame's rate: frames of 10 and 30 ms give 2 /
  // 0.04 = 50 fps, where averaging 100 and 33 would give 67.
  state.counters["fps_mean"] = static_cast<double>(frames.size()) / total;
}
BENCHMARK(FrameRate)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
