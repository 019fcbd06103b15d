// A whole headless match with 10 bots, the autopilot playing the player:
// wall time per minute of game time, and what the physics steps alone cost
// in the same match.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "app/autoplay/Autopilot.h"
#include "content/Scenes.h"
#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"

namespace {

constexpr double kGameSeconds = 60;

/// Counts the time spent in the physics steps of a world.
struct TimedPhysics final : sf::WorldSystem {
  explicit TimedPhysics(sf::PhysicsWorld& p) : physics(p) {}
  void FixedStep(float dt) override {
    auto start = std::chrono::steady_clock::now();
    physics.FixedStep(dt);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  sf::PhysicsWorld& physics;
  double seconds = 0;
};

/// Plays one minute of a 10-bot match (mission 6) from the moment play starts.
void WholeMatch(benchmark::State& state) {
  double physicsSeconds = 0, gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    sf::AppConfig config;
    config.seed = 11;
    sf::App app(config);
    app.Store().SetInt(sf::K::Prefs::MissionId, 6);
    app.Store().SetInt(sf::K::Prefs::gdpr,
                       1);  // consent answered: its dialog would take the autopilot's finger
    sf::RegisterScenes(app.GetWorld());
    app.Boot(sf::Scenes::Game);
    app.Step();
    sf::GameManager::Tutorial();
    sf::GameManager::Instance()->Play();
    app.RunGameTime(2.4, 1000);
    sf::Autopilot pilot(app);
    TimedPhysics timed(app.Physics());
    app.GetWorld().RemoveSystem(&app.Physics());
    app.GetWorld().AddSystem(&timed);
    auto wallStart = std::chrono::steady_clock::now();
    double start = app.GetWorld().GetClock().Time();
    while (app.GetWorld().GetClock().Time() - start < kGameSeconds) {
      sf::GameState s = sf::GameManager::GetGameState();
      if (s == sf::GameState::Over || s == sf::GameState::Won) break;
      pilot.Steer();
      app.Step();
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.SetIterationTime(wall);
    wallSeconds += wall;
    gameSeconds += app.GetWorld().GetClock().Time() - start;
    physicsSeconds += timed.seconds;
    app.GetWorld().RemoveSystem(&timed);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["game_s"] = gameSeconds / n;
  state.counters["physics_s"] = physicsSeconds / n;
  state.counters["wall_per_game_minute_s"] = gameSeconds > 0 ? wallSeconds / gameSeconds * 60 : 0;
  state.counters["ratio_to_physics"] = physicsSeconds > 0 ? wallSeconds / physicsSeconds : 0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["maxrss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
