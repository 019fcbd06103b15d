// The object model under load: building a scene of 200 nodes with a
// behaviour each (the game scene must come up in under a millisecond),
// a frame with 10,000 routines waiting on a delay, and a frame of 1,000
// behaviours' Update.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A small piece of game logic: turns its node a little every frame.
class Spinner : public sf::Behaviour {
 public:
  void Awake() override { step_ = sf::Quat::AngleAxis(6.0f, sf::Vec3::Up()); }
  void Update() override { GetNode().SetLocalRotation(GetNode().LocalRotation() * step_); }

 private:
  sf::Quat step_;
};

/// `nodes` nodes in all (a root and its pieces), each with a Spinner.
void BuildArena(sf::Scene& scene, int nodes) {
  sf::World& world = scene.GetWorld();
  sf::Node& root = world.CreateNode("Arena");
  root.AddBehaviour<Spinner>();
  for (int i = 1; i < nodes; ++i) {
    sf::Node& n = world.CreateNode("Piece", &root);
    n.SetLocalPosition({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
    n.AddBehaviour<Spinner>();
  }
}

/// A reload of a scene of 200 nodes, as the game does it: requested during a
/// frame, it happens at its end (the previous copy is torn down, the new one
/// built and woken). The frame itself also starts and updates the 200
/// behaviours of the copy loaded by the iteration before.
void BM_LoadSceneOf200Nodes(benchmark::State& state) {
  sf::World world;
  const int arena = world.Scenes().Register("Arena", [](sf::Scene& scene) { BuildArena(scene, 200); });
  world.Scenes().LoadNow(arena);
  for (auto _ : state) {
    world.Scenes().LoadScene(arena);
    world.Frame(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LoadSceneOf200Nodes)->Unit(benchmark::kMicrosecond);

/// One frame in which 10,000 routines (100 behaviours with 100 each) check their Delay.
void BM_FrameWith10000PendingDelays(benchmark::State& state) {
  sf::World world;
  sf::Node& root = world.CreateNode("Hosts");
  for (int b = 0; b < 100; ++b) {
    auto& host = world.CreateNode("Host", &root).AddBehaviour<sf::Behaviour>();
    for (int r = 0; r < 100; ++r) host.StartRoutine(sf::Delay(1e6f, [] {}));
  }
  world.Frame(kFrame);
  if (world.Routines().RoutineCount() != 10000) state.SkipWithError("the routines did not all start");
  for (auto _ : state) world.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000PendingDelays)->Unit(benchmark::kMicrosecond);

/// One frame in which 1,000 behaviours run Update (and their fixed steps and LateUpdate).
void BM_FrameOf1000Updates(benchmark::State& state) {
  sf::World world;
  sf::Node& root = world.CreateNode("Field");
  for (int i = 0; i < 1000; ++i) world.CreateNode("Spinner", &root).AddBehaviour<Spinner>();
  world.Frame(kFrame);  // every Start done
  for (auto _ : state) world.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Updates)->Unit(benchmark::kMicrosecond);

}  // namespace
