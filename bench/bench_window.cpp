// The real game in a hidden 540x960 window (run under xvfb-run -a for Mesa's
// llvmpipe), a 10-bot match in full swing with the autopilot playing:
//   StartUp:      from nothing to the first drawn frame: the window and its GL
//                 context, the renderer, the app and its scene, one frame
//                 drawn and finished.
//   FrameCpu:     CPU time of one frame of game (World::Frame) and render
//                 submission (Render()); the GPU wait (glFinish) and the
//                 swap happen outside the timed part.
//   FrameRate:    whole frames as the window runs them (step, draw, swap);
//                 the counters give the median and mean frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "app/desktop/DesktopBackends.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/gl/GlApi.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

struct Match {
  std::unique_ptr<sf::App> app;
  sf::SdlWindow* window = nullptr;
  std::unique_ptr<sf::Autopilot> pilot;
};

/// A window and the game scene at mission 6; nothing when no window can be opened.
Match Open() {
  sf::DesktopOptions options;
  options.hidden = true;
  options.vsync = false;
  std::string error;
  std::optional<sf::Desktop> desktop = sf::OpenDesktop(options, &error);
  if (!desktop) return {};
  sf::AppConfig config;
  config.seed = 11;
  Match m;
  m.window = desktop->window;
  m.app = std::make_unique<sf::App>(config, std::move(desktop->backends));
  m.app->Store().SetInt(sf::K::Prefs::MissionId, 6);
  m.app->Store().SetInt(sf::K::Prefs::gdpr, 1);  // consent answered: the match is what is drawn
  sf::RegisterScenes(m.app->GetWorld());
  m.app->Boot(sf::Scenes::Game);
  return m;
}

/// A window with a match in full swing: the ready sequence, then three seconds of autopilot.
/// Nothing (and the benchmark skipped) when no window can be opened.
Match OpenInMatch(benchmark::State& state) {
  sf::Log::SetLevel(sf::LogLevel::Error);
  Match m = Open();
  if (!m.app) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return m;
  }
  m.pilot = std::make_unique<sf::Autopilot>(*m.app);
  m.app->Step();
  sf::GameManager::Tutorial();
  sf::GameManager::Instance()->Play();
  m.app->RunGameTime(2.4, 1000);
  for (int i = 0; i < 180; ++i) {
    m.pilot->Steer();
    m.app->Step();
  }
  return m;
}

void StartUp(benchmark::State& state) {
  sf::Log::SetLevel(sf::LogLevel::Error);
  for (auto _ : state) {
    auto start = Clock::now();
    Match m = Open();
    if (!m.app) {
      state.SkipWithError("no display (run under xvfb-run -a)");
      return;
    }
    double opened = Seconds(start);
    m.app->Step();
    glFinish();
    state.SetIterationTime(Seconds(start));
    state.counters["window_and_scene_ms"] = opened * 1000;
  }
}
// One iteration: the first start of a process is the one a player waits for (fonts, flags,
// meshes and sounds are made once per process). Sound opens after this first frame.
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void FrameCpu(benchmark::State& state) {
  Match m = OpenInMatch(state);
  if (!m.app) return;
  sf::World& world = m.app->GetWorld();
  for (auto _ : state) {
    m.pilot->Steer();
    auto start = Clock::now();
    world.Frame(1.0 / 60.0);
    sf::IntSize size = m.window->DrawableSize();
    m.app->GetRenderer().Render(world, size.width, size.height);
    state.SetIterationTime(Seconds(start));
    glFinish();
    m.window->Swap();
  }
  state.counters["state"] = static_cast<double>(sf::GameManager::GetGameState());
}
BENCHMARK(FrameCpu)->Unit(benchmark::kMillisecond)->Iterations(600)->UseManualTime();

void FrameRate(benchmark::State& state) {
  Match m = OpenInMatch(state);
  if (!m.app) return;
  std::vector<double> frames;
  for (auto _ : state) {
    m.pilot->Steer();
    auto start = Clock::now();
    m.app->Step();
    glFinish();
    double seconds = Seconds(start);
    frames.push_back(seconds);
    state.SetIterationTime(seconds);
  }
  std::sort(frames.begin(), frames.end());
  double total = 0;
  for (double f : frames) total += f;
  state.counters["median_fps"] = 1.0 / frames[frames.size() / 2];
  state.counters["mean_fps"] = static_cast<double>(frames.size()) / total;
}
BENCHMARK(FrameRate)->Unit(benchmark::kMillisecond)->Iterations(600)->UseManualTime();

}  // namespace
