// Shared by the renderer tests: a hidden window with a GL context and a
// GlRenderer on it (the test skips where no display can be opened: run the
// tests under xvfb-run -a), a world with a camera looking along +Z at the
// origin, small meshes made here, and ways to read colours off a frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gl/GlRenderer.h"

namespace sf {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace sf

namespace sf::test {

/// A closed cylinder along Y, outer faces wound as the game's content winds them.
inline Mesh CylinderMesh(float radius, float height, int segments = 24) {
  Mesh mesh;
  mesh.name = "test cylinder";
  mesh.submeshes.emplace_back();
  auto vertex = [&](Vec3 p, Vec3 n) {
    mesh.positions.push_back(p);
    mesh.normals.push_back(n);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
  };
  auto& tris = mesh.submeshes[0];
  const float top = height / 2, bottom = -height / 2;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
    const uint32_t p0 = vertex(n0 * radius + Vec3{0, bottom, 0}, n0),
                   p1 = vertex(n1 * radius + Vec3{0, bottom, 0}, n1);
    const uint32_t p2 = vertex(n1 * radius + Vec3{0, top, 0}, n1),
                   p3 = vertex(n0 * radius + Vec3{0, top, 0}, n0);
    tris.insert(tris.end(), {p0, p3, p2, p0, p2, p1});
    const uint32_t ct = vertex({0, top, 0}, Vec3::Up());
    const uint32_t t0 = vertex(n0 * radius + Vec3{0, top, 0}, Vec3::Up()),
                   t1 = vertex(n1 * radius + Vec3{0, top, 0}, Vec3::Up());
    tris.insert(tris.end(), {ct, t1, t0});
    const uint32_t cb = vertex({0, bottom, 0}, -Vec3::Up());
    const uint32_t b0 = vertex(n0 * radius + Vec3{0, bottom, 0}, -Vec3::Up()),
                   b1 = vertex(n1 * radius + Vec3{0, bottom, 0}, -Vec3::Up());
    tris.insert(tris.end(), {cb, b0, b1});
  }
  return mesh;
}

/// A UV sphere round the origin.
inline Mesh SphereMesh(float radius, int rings = 12, int segments = 20) {
  Mesh mesh;
  mesh.name = "test sphere";
  mesh.submeshes.emplace_back();
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      mesh.positions.push_back(n * radius);
      mesh.normals.push_back(n);
    }
  }
  auto at = [&](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      mesh.submeshes[0].insert(mesh.submeshes[0].end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s),
                                                         at(r + 1, s + 1), at(r + 1, s)});
  return mesh;
}

/// A flat square in XZ facing up, `size` across, split into `submeshes` strips (one material each).
inline Mesh GroundMesh(float size, int submeshes = 1) {
  Mesh mesh;
  mesh.name = "test ground";
  const float h = size / 2;
  for (int i = 0; i < submeshes; ++i) {
    const float x0 = -h + size * static_cast<float>(i) / static_cast<float>(submeshes);
    const float x1 = -h + size * static_cast<float>(i + 1) / static_cast<float>(submeshes);
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (Vec3 p : {Vec3{x0, 0, h}, Vec3{x1, 0, h}, Vec3{x1, 0, -h}, Vec3{x0, 0, -h}}) {
      mesh.positions.push_back(p);
      mesh.normals.push_back(Vec3::Up());
    }
    mesh.submeshes.push_back({base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

inline MeshPtr Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

inline Color PixelAt(const Image& image, int x, int y) {
  const uint8_t* p = image.At(x, y);
  return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

/// The largest difference of the red, green and blue channels.
inline float ColorDistance(const Color& a, const Color& b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

/// Pixels whose colour is further than `tolerance` from `c`.
inline int CountUnlike(const Image& image, const Color& c, float tolerance = 2.5f / 255.0f) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (ColorDistance(PixelAt(image, x, y), c) > tolerance) ++count;
  return count;
}

class GlRendererFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 180;
  static constexpr int kHeight = 320;
  static constexpr Color kClear{0.2f, 0.4f, 0.8f, 1};

  void SetUp() override {
    if (!SdlVideoAvailable()) GTEST_SKIP() << "no display (run under xvfb-run -a)";
    window = SharedWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->MakeCurrent());
    renderer = std::make_unique<GlRenderer>();
  }
  void TearDown() override { renderer.reset(); }

  /// One hidden window for the whole test program: each test gets a fresh renderer on its
  /// context, and the tests do not open and close the display dozens of times. It stays open
  /// until the program ends, so the GL driver is never unloaded under the leak checker.
  static SdlWindow* SharedWindow() {
    static SdlWindow* const shared = [] {
      WindowOptions options;
      options.hidden = true;
      options.vsync = false;
      options.width = kWidth;
      options.height = kHeight;
      std::string error;
      std::unique_ptr<SdlWindow> opened = SdlWindow::Create(options, &error);
      EXPECT_NE(opened, nullptr) << error;
      return opened.release();
    }();
    return shared;
  }

  /// A main camera at (0, 0, -distance) looking along +Z, and a sun shining from behind it.
  Camera& AddCamera(float distance = 6, float fov = 50) {
    Node& node = world.CreateNode("Camera");
    node.SetPosition({0, 0, -distance});
    Camera& camera = node.AddBehaviour<Camera>();
    camera.fieldOfView = fov;
    camera.clearColor = kClear;
    world.CreateNode("Light").AddBehaviour<SceneLighting>().sunDirection = {0.3f, -0.6f, 1.0f};
    return camera;
  }
  MeshRenderer& AddMesh(const MeshPtr& mesh, Color color, Vec3 position = {}, bool unlit = false) {
    Node& node = world.CreateNode(mesh->name);
    node.SetPosition(position);
    MeshRenderer& renderer = node.AddBehaviour<MeshRenderer>();
    renderer.mesh = mesh;
    for (size_t i = 0; i < mesh->SubmeshCount(); ++i)
      renderer.materials.push_back(Material{color, 0.3f, unlit});
    return renderer;
  }
  /// Steps the world one frame of `seconds`, draws it and reads it back.
  Image Frame(double seconds = 1.0 / 60.0) {
    world.Frame(seconds);
    renderer->Render(world, kWidth, kHeight);
    Image image;
    EXPECT_TRUE(renderer->ReadPixels(image));
    window->Swap();
    return image;
  }
  Color Center(const Image& image) const { return PixelAt(image, image.width / 2, image.height / 2); }

  World world;  // outlives nothing GL: the renderer keeps no pointers into it between frames
  SdlWindow* window = nullptr;
  std::unique_ptr<GlRenderer> renderer;
};

}  // namespace sf::test
