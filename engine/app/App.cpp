#include "engine/app/App.h"

#include "engine/core/Log.h"
#include "engine/storage/MemorySettingsStore.h"

namespace sf {

App::App(AppConfig config) : config_(std::move(config)) {
  if (config_.dataDir.empty()) {
    store_ = std::make_unique<MemorySettingsStore>();
  } else {
    store_ = SettingsStore::Open(config_.dataDir / "progress.db");
  }
  audio_ = std::make_unique<NullAudioDevice>();
  platform_ = PlatformServices::MakeStandIns();
  input_.SetScreenSize(config_.screenWidth, config_.screenHeight);

  world_ = std::make_unique<World>();
  world_->GetRandom().Seed(config_.seed);
  world_->SetService<SettingsStore>(store_.get());
  world_->SetService<AudioDevice>(audio_.get());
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
  world_.reset();  // scene objects go before the services they use
}

NavMeshCache& App::LaunchNavMeshes() {
  static NavMeshCache cache;
  return cache;
}

void App::Boot(int firstScene) { world_->Scenes().LoadNow(firstScene); }

void App::Step(double realSeconds) {
  if (realSeconds < 0) realSeconds = config_.fixedFrameTime;
  events_.clear();
  source_->Poll(events_);
  input_.BeginFrame(events_);
  world_->Frame(realSeconds);
  platform_.Pump();
}

int App::RunGameTime(double seconds, int maxFrames) {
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
  shutDown_ = true;
  world_->NotifyQuit();
}

}  // namespace sf
