// Cost of the UI per frame: building the draw list and hit-testing a screen
// of panels (9-sliced backgrounds, labels, buttons), and laying out a
// changing text (a coin counter).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiText.h"

namespace {

// The input is declared before the world, so it is destroyed after it; the world holds a plain
// pointer to it as a service.
struct Screen {
  sf::Input input;
  sf::World world;
  explicit Screen(int panels) {
    input.SetScreenSize(1080, 1920);
    world.SetService<sf::Input>(&input);
    sf::Node& root = world.CreateNode("Canvas");
    root.AddBehaviour<sf::Canvas>();
    // One image is shared by every panel's background.
    auto sprite = std::make_shared<const sf::Image>(64, 64);
    for (int i = 0; i < panels; ++i) {
      sf::Node& panel = root.CreateChild("Panel" + std::to_string(i));
      // Offsets grow by 18 while a panel is 160 high, so neighbours overlap heavily. That keeps
      // even 100 panels on the 1920 high screen: the last offset is 20 + 18 * 99 = 1802.
      panel.AddBehaviour<sf::RectTransform>().Place({0.5f, 0}, {0.5f, 0.5f}, {0, 20.0f + 18.0f * i},
                                                    {900, 160});
      auto& back = panel.AddBehaviour<sf::UiImage>();
      back.sprite = sprite;
      // Borders of 16 on a 64 by 64 image leave a 32 by 32 middle to stretch.
      back.border = {16, 16, 16, 16};
      sf::Node& label = panel.CreateChild("Label");
      label.AddBehaviour<sf::RectTransform>().Stretch();
      label.AddBehaviour<sf::UiText>().text =
          "Mission " + std::to_string(i) + " <color=#FFD700>12,500</color>";
      sf::Node& button = panel.CreateChild("Claim");
      button.AddBehaviour<sf::RectTransform>().Place({1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 100});
      button.AddBehaviour<sf::UiImage>();
      button.AddBehaviour<sf::Button>();
    }
  }
};

void BuildDrawList(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  sf::UiDrawList list;
  list.Build(screen.world);  // lays the texts out once
  for (auto _ : state) {
    list.Build(screen.world);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  // Read once after the loop, from the last build. The screen does not change between builds, so
  // the numbers describe every iteration.
  state.counters["triangles"] = static_cast<double>(list.TriangleCount());
  state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BuildDrawList)->Arg(20)->Arg(100);

void RaycastScreen(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(sf::UiRaycaster::Raycast(screen.world, {900, 400}).graphic);
  }
}
BENCHMARK(RaycastScreen)->Arg(20)->Arg(100);

void CounterTextChangingEveryFrame(benchmark::State& state) {
  // No panels, so the counter is the only text on the canvas and its layout is not hidden among
  // other work.
  Screen screen(0);
  // The first root is the Canvas node made by Screen.
  sf::Node& node = screen.world.Scenes().ActiveScene().GetRoot(0)->CreateChild("Coins");
  node.AddBehaviour<sf::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 120});
  auto& text = node.AddBehaviour<sf::UiText>();
  sf::UiDrawList list;
  int64_t coins = 0;
  for (auto _ : state) {
    // The amount grows by 25 before it is formatted, so each build meets a text it has not laid
    // out before.
    text.text = "<sprite=0> " + sf::FormatN0(coins += 25);
    list.Build(screen.world);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
}
BENCHMARK(CounterTextChangingEveryFrame);

}  // namespace
