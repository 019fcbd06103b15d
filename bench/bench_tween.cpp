// Cost of the tween manager per frame and per tween made.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

namespace {

void UpdateFloatTweens(benchmark::State& state) {
  sf::TweenManager tweens;
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (float& v : values) {
    // The closures refer to elements of values, which gets its full size up front: growing it
    // later would leave them dangling. Endless loops keep the tween count the same for every
    // Update.
    tweens.To([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
        .SetLoops(-1, sf::LoopType::Yoyo);
  }
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  // Counts one item per tween per update, so the rate reads per tween: 50 iterations over 1000
  // tweens are 50,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateFloatTweens)->Arg(100)->Arg(1000)->Arg(10000);

void MakeAndFinishTween(benchmark::State& state) {
  sf::TweenManager tweens;
  sf::Vec3 position;
  for (auto _ : state) {
    // The duration is zero, so the one Update below is enough to finish the tween and tweens do
    // not pile up over the iterations.
    tweens.To([&] { return position; }, [&](const sf::Vec3& p) { position = p; }, sf::Vec3{1, 2, 3}, 0.0f)
        .OnComplete([] {});
    tweens.Update(0.016f, 0.016f);
  }
}
BENCHMARK(MakeAndFinishTween);

void UpdateSequences(benchmark::State& state) {
  sf::TweenManager tweens;
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (float& v : values) {
    auto seq = tweens.Sequence();
    auto to = [&](float end) {
      return tweens.To([&v] { return v; }, [&v](const float& x) { v = x; }, end, 0.4f);
    };
    // One cycle lasts 0.4 + 0.2 + 0.4 = 1 second, which is 60 updates at this step.
    seq.Append(to(1.0f)).AppendInterval(0.2f).Append(to(0.0f)).AppendCallback([] {});
    seq.SetLoops(-1);
  }
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateSequences)->Arg(100)->Arg(1000);

void UpdateShakes(benchmark::State& state) {
  sf::TweenManager tweens;
  // A fixed seed makes the random numbers repeat from run to run.
  sf::Random random(1);
  sf::Vec3 camera;
  for (int i = 0; i < state.range(0); ++i) {
    // All the shakes read and write the same camera vector.
    tweens
        .ShakePosition(
            random, [&] { return camera; }, [&](const sf::Vec3& p) { camera = p; }, 2.0f,
            sf::Vec3{0.4f, 0.4f, 0.4f}, 60)
        .SetLoops(-1);
  }
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(camera);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateShakes)->Arg(100);

}  // namespace
