// Navigation costs on the arena with three holes: one bot's path query
// across the arena (bots re-plan every frame while chasing, so this must stay
// under 3 microseconds), building the arena's mesh (once per shape and
// launch), and a cache hit (every bot spawn and every scene reload).
#include <benchmark/benchmark.h>

#include "engine/nav/NavMeshCache.h"
#include "tests/engine/nav/DiscSource.h"

namespace {

/// From one side of the arena to the other, bending around two of its holes.
void BM_FindPathAroundHoles(benchmark::State& state) {
  std::shared_ptr<const sf::NavMesh> mesh =
      sf::NavMesh::Build(sf::test::MakeDiscSource("arena", sf::test::ThreeHoleArena()));
  if (!mesh) {
    state.SkipWithError("the arena did not build");
    return;
  }
  sf::NavPath path;
  const sf::Vec3 from{0.42f, 0, 0.2f}, to{-0.38f, 0, -0.25f};
  for (auto _ : state) {
    mesh->FindPath(from, to, path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.counters["corners"] = static_cast<double>(path.corners.size());
  state.counters["polygons"] = mesh->PolygonCount();
}
BENCHMARK(BM_FindPathAroundHoles)->Unit(benchmark::kMicrosecond);

void BM_BuildArenaMesh(benchmark::State& state) {
  const sf::NavMeshSource source = sf::test::MakeDiscSource("arena", sf::test::ThreeHoleArena());
  for (auto _ : state) {
    std::shared_ptr<const sf::NavMesh> mesh = sf::NavMesh::Build(source);
    benchmark::DoNotOptimize(mesh.get());
  }
  state.counters["triangles"] = static_cast<double>(source.indices.size() / 3);
}
BENCHMARK(BM_BuildArenaMesh)->Unit(benchmark::kMillisecond);

void BM_CacheHit(benchmark::State& state) {
  sf::NavMeshCache cache;
  auto makeSource = [] { return sf::test::MakeDiscSource("arena", sf::test::ThreeHoleArena()); };
  cache.Get("arena", makeSource);
  for (auto _ : state) benchmark::DoNotOptimize(cache.Get("arena", makeSource).get());
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kNanosecond);

}  // namespace
