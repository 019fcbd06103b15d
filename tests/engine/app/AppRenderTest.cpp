// What the app puts on screen after each frame: every frame is drawn and
// presented, except one that ends with a scene load, since that scene's
// objects only start with the next frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"

namespace sf {
namespace {

struct Counts {
  int drawn = 0, presented = 0;
};

class CountingDisplay final : public Display {
 public:
  explicit CountingDisplay(Counts& counts) : counts_(counts) {}
  void DrawableSize(int& width, int& height) const override {
    width = 540;
    height = 960;
  }
  void Present() override { ++counts_.presented; }

 private:
  Counts& counts_;
};

class CountingRenderer final : public Renderer {
 public:
  explicit CountingRenderer(Counts& counts) : counts_(counts) {}
  void Render(World&, int, int) override { ++counts_.drawn; }

 private:
  Counts& counts_;
};

TEST(AppRender, AFrameEndingInASceneLoadIsNotShownAndTheNextOneIs) {
  Counts counts;
  AppBackends backends;
  backends.display = std::make_unique<CountingDisplay>(counts);
  backends.renderer = std::make_unique<CountingRenderer>(counts);
  App app(AppConfig{}, std::move(backends));
  World& world = app.GetWorld();
  int first = world.Scenes().Register("First", [](Scene&) {});
  int second = world.Scenes().Register("Second", [](Scene&) {});
  app.Boot(first);

  app.Step();
  EXPECT_EQ(counts.drawn, 1) << "the first scene's first frame";
  world.Scenes().LoadScene(second);
  app.Step();
  EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Second");
  EXPECT_EQ(counts.drawn, 1) << "the loaded scene has not started: the last picture stays";
  EXPECT_EQ(counts.presented, 1);
  app.Step();
  EXPECT_EQ(counts.drawn, 2) << "its first frame is drawn";
  EXPECT_EQ(counts.presented, 2);
}

}  // namespace
}  // namespace sf
