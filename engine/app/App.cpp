/*
 * Wires the engine's services into one world, drives it frame by frame and takes it down again.
 * The constructor fills in absent backends before it registers anything, because the world is
 * handed raw pointers to objects the app keeps owning. Each step then gathers input, runs the
 * world's frame, pumps platform completions and may draw, while the timed run simply repeats
 * steps. Teardown notifies the world first and destroys it before the backends it may still reach.
 */
#include "engine/app/App.h"

#include "engine/core/Log.h"
#include "engine/storage/MemorySettingsStore.h"

namespace sf {

App::App(AppConfig config, AppBackends backends)
    : config_(std::move(config)), backends_(std::move(backends)), pacer_(config_.frames, config_.seed) {
  if (config_.dataDir.empty()) {
    store_ = std::make_unique<MemorySettingsStore>();
  } else {
    store_ = SettingsStore::Open(config_.dataDir / "progress.db");
  }
  if (!backends_.audio) backends_.audio = std::make_unique<NullAudioDevice>();
  if (!backends_.renderer) backends_.renderer = std::make_unique<NullRenderer>();
  audio_ = backends_.audio.get();
  platform_ = PlatformServices::MakeStandIns();
  if (backends_.haptics) platform_.haptics = std::move(backends_.haptics);
  if (backends_.display) {
    // A display's drawable size replaces the configured one only when both sides are positive, so
    // a window reporting 0 x 0 leaves the configured size, 540 x 960 by default, in force.
    int w = 0, h = 0;
    backends_.display->DrawableSize(w, h);
    if (w > 0 && h > 0)
      config_.screenWidth = static_cast<float>(w), config_.screenHeight = static_cast<float>(h);
  }
  input_.SetScreenSize(config_.screenWidth, config_.screenHeight);

  world_ = std::make_unique<World>();
  world_->GetRandom().Seed(config_.seed);
  world_->Scenes().SetActivationWaitsForPreparation(config_.headless);
  world_->SetService<SettingsStore>(store_.get());
  world_->SetService<AudioDevice>(audio_);
  world_->SetService<Input>(&input_);
  world_->SetService<ScriptedInput>(&script_);
  world_->SetService<StoreReview>(platform_.storeReview.get());
  world_->SetService<GameServices>(platform_.gameServices.get());
  world_->SetService<GameAnalyticsService>(platform_.gameAnalytics.get());
  world_->SetService<Haptics>(platform_.haptics.get());
  world_->SetService<TweenManager>(&tweens_);
  world_->AddSystem(&physics_);
  world_->SetService<PhysicsWorld>(&physics_);
  world_->SetService<NavMeshCache>(&LaunchNavMeshes());
  world_->AddSystem(&tweenDriver_);
}

App::~App() {
  Shutdown();
  // The reset is explicit because backends_ is declared before world_ but is emptied here by hand;
  // the world has to be gone before those lines run.
  world_.reset();              // scene objects go before the services they use
  backends_.renderer.reset();  // GL objects go while the display's context lives
  backends_.input.reset();     // the window's event source reads the window
  backends_.display.reset();
}

NavMeshCache& App::LaunchNavMeshes() {
  static NavMeshCache cache;
  return cache;
}

void App::Boot(int firstScene) { world_->Scenes().LoadNow(firstScene); }

void App::Step(double realSeconds) {
  if (realSeconds < 0) realSeconds = pacer_.Next();
  events_.clear();
  if (backends_.input) backends_.input->Poll(events_);
  script_.Poll(events_);
  if (backends_.display) {
    int w = 0, h = 0;
    backends_.display->DrawableSize(w, h);
    Vec2 size = input_.ScreenSize();
    // The size is updated before BeginFrame, so this frame's events are handled against the
    // current drawable.
    if (w > 0 && h > 0 && (size.x != static_cast<float>(w) || size.y != static_cast<float>(h)))
      input_.SetScreenSize(static_cast<float>(w), static_cast<float>(h));
  }
  input_.BeginFrame(events_);
  world_->Frame(realSeconds);
  if (backends_.input) backends_.input->SetTextEntry(input_.TextEntry());
  platform_.Pump();
  // A scene loaded at the end of this frame has not started (its screens are not laid out, its
  // camera not placed): the last picture, the transition's cover, stays up until its first frame.
  if (drawing_ && !world_->Scenes().LoadedThisFrame()) Render();
}

bool App::Render(Image* capture) {
  if (!backends_.display) return false;
  int w = 0, h = 0;
  backends_.display->DrawableSize(w, h);
  if (w <= 0 || h <= 0) return false;  // minimised
  backends_.renderer->Render(*world_, w, h);
  // Pixels are read before Present, since a buffer swap can leave the back buffer undefined.
  // Without a capture there is nothing to read and the result is true.
  bool read = capture == nullptr || backends_.renderer->ReadPixels(*capture);
  backends_.display->Present();
  return read;
}

int App::RunGameTime(double seconds, int maxFrames) {
  // The small tolerance absorbs rounding in the summed clock: after 60 steps of 1/60 s a total of
  // 0.9999999999 counts as one second instead of costing a 61st frame.
  double end = world_->GetClock().Time() + seconds - 1e-9;
  int frames = 0;
  while (frames < maxFrames && world_->GetClock().Time() < end && !QuitRequested()) {
    Step();
    ++frames;
  }
  return frames;
}

void App::SetFocus(bool focus) {
  if (focus_ == focus) return;
  focus_ = focus;
  if (!focus) input_.ReleaseAll();
  world_->SetApplicationFocus(focus);
}

void App::Shutdown() {
  if (shutDown_) return;
  // Set before notifying, so the destructor's call after an explicit Shutdown does nothing.
  shutDown_ = true;
  world_->NotifyQuit();
}

}  // namespace sf
