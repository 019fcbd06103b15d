#include "game/match/GameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/GameAnalyticsService.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/StoreReview.h"
#include "engine/storage/SettingsStore.h"
#include "game/match/ExecutionOrder.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/match/Sound.h"
#include "game/match/StringList.h"

namespace sf {

namespace {
constexpr size_t kMaxResults = 50;
constexpr float kStartDelay = 2.3f;
constexpr float kWaterDropDelay = 0.9f;
constexpr float kReviveSettle = 0.4f;  // game time the world runs after a revive
constexpr float kResumeCountdown = 3.0f;

/// The saved results history; anything unreadable gives an empty list.
std::vector<std::string> ParseWins(const std::string& text) {
  std::optional<StringList> list = ReadStringList(text);
  if (!list) {
    Log::Warnf("Saved \"Wins\" is not a JSON list; starting an empty results history");
    return {};
  }
  if (list->skippedOthers) {
    Log::Warnf("Saved \"Wins\" holds a value that is not a text; starting an empty results history");
    return {};
  }
  std::vector<std::string> out = std::move(list->strings);
  if (out.size() > kMaxResults) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(kMaxResults));
  return out;
}
}  // namespace

GameManager::GameManager() { SetExecutionOrder(ExecutionOrder::GameManager); }

void GameManager::SetGameState(GameState state) {
  _gameState = state;
  OnGameStateChanged.Invoke(state);
}

// --- static operations ---------------------------------------------------

void GameManager::AddOnGameStateListener(ListenerKey key, std::function<void(GameState)> handler) {
  if (auto* gm = Instance()) gm->OnGameStateChanged.Add(key, std::move(handler));
}
void GameManager::RemoveOnGameStateListener(const ListenerKey& key) {
  if (auto* gm = Instance()) gm->OnGameStateChanged.Remove(key);
}
GameState GameManager::GetGameState() {
  auto* gm = Instance();
  return gm ? gm->gameState() : GameState::Idle;
}
void GameManager::Tutorial() {
  if (auto* gm = Instance()) gm->SetGameState(GameState::Tutorial);
}
void GameManager::GameOver() {
  if (auto* gm = Instance()) gm->DoGameOver();
}
void GameManager::GameWon() {
  if (auto* gm = Instance()) gm->DoGameWon();
}
void GameManager::Kills(int count) {
  auto* gm = Instance();
  if (!gm) return;
  World& world = gm->GetWorld();
  if (auto* screens = world.Find<MatchScreens>()) screens->ShowKills(count);
  // The count goes to the screen alone; the saved total grows by 1 per call, so this expects one
  // call per kill.
  AddToSaved(Prefs(world), K::Prefs::Kills, 1);
}
int GameManager::CachedWinStreak() {
  auto* gm = Instance();
  return gm ? gm->winStreakCache : 0;
}
// The pointer leads into the manager itself, so it must not be kept past the scene; a change made
// through it is saved only when AddWin next writes the list.
std::vector<std::string>* GameManager::GetWins() {
  auto* gm = Instance();
  return gm ? &gm->wins : nullptr;
}

Routine GameManager::Delay(float delay, std::function<void()> action) {
  // Without sf:: the name would find this member first and call itself for ever.
  return sf::Delay(delay, std::move(action));
}
Routine GameManager::DelayRealtime(float delay, std::function<void()> action) {
  return sf::DelayRealtime(delay, std::move(action));
}

// --- lifecycle --------------------------------------------------------------

void GameManager::Awake() {
  GetWorld().Provide<GameManager>(*this, this);
  // Time runs in every new scene: whatever froze the last one (a revive's settle, a pause, a
  // video) went with it, and the real-time wait that would have resumed it is gone too.
  SetTimeScale(1);
  World& world = GetWorld();
  world.GetClock().SetTargetFrameRate(60);
  SetGameState(GameState::Idle);

  SettingsStore& prefs = Prefs(world);
  bool vibrate = ReadSaved(prefs, K::Prefs::Vibrate) == 1;
  if (auto* haptics = world.Find<Haptics>()) haptics->SetEnabled(vibrate);
  Sound::soundOn = ReadSaved(prefs, K::Prefs::Sound) == 1;
  Sound::musicOn = ReadSaved(prefs, K::Prefs::Music) == 1;

  sessionCount = ReadSaved(prefs, K::Prefs::SessionCount);
  Log::Debugf("Session count: {}", sessionCount);
  // The key defaults to 1 and is raised after this test, so the tenth start is the one that reads
  // 10.
  if (sessionCount == 10) Rate();
  sessionCount = SaturatingAdd(sessionCount, 1);
  prefs.SetInt(K::Prefs::SessionCount, sessionCount);

  wins = ParseWins(ReadSaved(prefs, K::Prefs::Wins));
}

void GameManager::Start() {
  World& world = GetWorld();
  if (auto* gameAnalytics = world.Find<GameAnalyticsService>()) gameAnalytics->Initialize();
  if (ReadSaved(Prefs(world), K::Prefs::gdpr) == -1) {
    if (auto* dialog = world.Find<ConsentDialog>()) {
      World* w = &world;
      // The answer may come much later, so the callback holds the world and not this manager, and
      // looks the services up when it runs.
      dialog->AskConsent([w](bool accepted) {
        Prefs(*w).SetInt(K::Prefs::gdpr, accepted ? 1 : 0);
        if (auto* ads = w->Find<RewardedVideos>()) ads->SetConsent(accepted);
        if (auto* analytics = w->Find<AnalyticsGateway>()) analytics->SetConsent(accepted);
      });
    }
  }
  // Until here OnApplicationFocus ignores every change, so losing focus before Start has run
  // neither freezes time nor sets the pause flag.
  canPause = true;
}

void GameManager::Update() {
  if (auto* input = GetWorld().Find<Input>(); input && input->GetKeyDown(Key::Escape)) GetWorld().Quit();
}

void GameManager::OnDestroy() { GetWorld().Withdraw<GameManager>(*this); }

// --- the match ----------------------------------------------------------------

std::string GameManager::MissionText() {
  return std::to_string(ReadSaved(Prefs(GetWorld()), K::Prefs::MissionId));
}

void GameManager::Play() { StartRoutine(StartGame()); }

Routine GameManager::StartGame() {
  co_await WaitSeconds{kStartDelay};
  SetGameState(GameState::Start);
  LogEvent(GetWorld(), K::Analytics::level_started, {{"level", MissionText()}});
}

void GameManager::DoGameOver() {
  // A match ends once: a won one stays won, a lost one is not lost a second time.
  if (_gameState == GameState::Won || _gameState == GameState::Over) return;
  if (Sound::soundOn) {
    Handle<AudioSource> drop = waterDrop;
    StartRoutine(Delay(kWaterDropDelay, [drop] {
      // Sound switched off during the wait: the drop stays silent too.
      if (auto* source = drop.Get(); source && Sound::soundOn) source->Play();
    }));
  }
  World& world = GetWorld();
  if (auto* screens = world.Find<MatchScreens>()) screens->ShowRank();
  SetGameState(GameState::Over);
  SettingsStore& prefs = Prefs(world);
  // Revived and lost again, it is still one lost match: one result, one event, one more loss in
  // the streak. The streak the revive gave back is lost again.
  if (!lossBooked_) {
    lossBooked_ = true;
    AddWin("0");
    LogEvent(world, K::Analytics::level_fail, {{"level", MissionText()}});
    AddToSaved(prefs, K::Prefs::LoseStreak, 1);
  }
  winStreakCache = ReadSaved(prefs, K::Prefs::WinStreak);
  prefs.SetInt(K::Prefs::WinStreak, 0);
}

void GameManager::DoGameWon() {
  // When the last bot falls after the player, that is no win while the state is Over; once a
  // revive has set Pause, it can be.
  if (_gameState == GameState::Over) return;
  World& world = GetWorld();
  if (Sound::soundOn && !levelWinSounds.empty()) {
    int pick = world.GetRandom().Below(static_cast<int>(levelWinSounds.size()));
    if (auto* source = levelWin.Get()) {
      source->clip = levelWinSounds[static_cast<size_t>(pick)];
      source->Play();
    }
  }
  AddWin("1");
  LogEvent(world, K::Analytics::level_victory, {{"level", MissionText()}});
  SettingsStore& prefs = Prefs(world);
  int streak = AddToSaved(prefs, K::Prefs::WinStreak, 1);
  int highest = ReadSaved(prefs, K::Prefs::HighestWinStreak);
  prefs.SetInt(K::Prefs::LoseStreak, 0);
  if (highest < streak) prefs.SetInt(K::Prefs::HighestWinStreak, streak);
  SetGameState(GameState::Won);
}

void GameManager::AddWin(const std::string& win) {
  wins.push_back(win);
  // ParseWins hands over at most 50 results and each call adds one, so removing a single entry,
  // the oldest, restores the limit.
  if (wins.size() > kMaxResults) wins.erase(wins.begin());
  Prefs(GetWorld()).SetString(K::Prefs::Wins, nlohmann::json(wins).dump());
}

void GameManager::Retry() { ReloadScene(); }

void GameManager::ReloadScene() {
  // As for any scene change, time runs first: the exit transition plays in game time.
  SetTimeScale(1);
  LoadScene(GetWorld(), ActiveSceneIndex(GetWorld()));
}

void GameManager::ChangeScene(const std::string& sceneName) {
  SetTimeScale(1);
  LoadScene(GetWorld(), sceneName);
}

void GameManager::SetTimeScale(float scale) { GetWorld().GetClock().SetTimeScale(scale); }

// --- revive and skip -------------------------------------------------------------

void GameManager::Revive() {
  // Freezes the match behind the video; both ways out of ReviveHandler and the fallback below set
  // the scale back to 1 first.
  SetTimeScale(0);
  World& world = GetWorld();
  if (auto* screens = world.Find<MatchScreens>()) screens->MarkReviveUsed();
  // The video can outlast this manager, so the callback goes through a handle and does nothing
  // once the manager is gone.
  Handle<GameManager> self(this);
  auto* ads = world.Find<RewardedVideos>();
  bool shown = ads && ads->ShowVideo([self](bool rewarded) {
    if (auto* gm = self.Get()) gm->ReviveHandler(rewarded);
  });
  if (!shown) {
    SetTimeScale(1);
    ReloadScene();
  }
}

void GameManager::ReviveHandler(bool rewarded) {
  if (!rewarded) {
    SetTimeScale(1);
    ReloadScene();
    return;
  }
  SetTimeScale(1);
  World& world = GetWorld();
  // The streak lost at the game over comes back before the spinner does: when every bot fell
  // while it was out, the spawner declares the win as it returns, and that win adds to it.
  Prefs(world).SetInt(K::Prefs::WinStreak, winStreakCache);
  SetGameState(GameState::Pause);
  if (auto* player = world.Find<RevivablePlayer>()) player->RevivePlayer();
  StartRoutine(Delay(kReviveSettle, [this] { SetTimeScale(0); }));
  StartRoutine(DelayRealtime(kResumeCountdown, [this] {
    SetTimeScale(1);
    // The match may have ended during the countdown: won (every bot fell while the player was
    // out) or lost again. The countdown takes only a match still waiting for it back into play.
    if (_gameState != GameState::Pause) return;
    SetGameState(GameState::Start);
    if (pause) {
      StopResumeTimer();
      SetTimeScale(0);
    }
  }));
  LogEvent(world, K::Analytics::Revive_RV);
}

void GameManager::SkipLevel() {
  Handle<GameManager> self(this);
  if (auto* ads = GetWorld().Find<RewardedVideos>()) {
    ads->ShowVideo([self](bool rewarded) {
      if (auto* gm = self.Get()) gm->SkipHandler(rewarded);
    });
  }
}

void GameManager::SkipHandler(bool rewarded) {
  if (!rewarded) return;
  World& world = GetWorld();
  Prefs(world).SetInt(K::Prefs::LoseStreak, 0);
  if (auto* spawner = world.Find<MatchSpawner>()) spawner->SkipToNextLevel();
  ReloadScene();
  LogEvent(world, K::Analytics::Skip_level_RV);
}

// --- focus and pause -----------------------------------------------------------

void GameManager::StopResumeTimer() {
  if (pauseManager) {
    StopRoutine(pauseManager);
    pauseManager = {};
  }
}

void GameManager::OnApplicationFocus(bool focus) {
  if (!canPause) return;
  pause = !focus;
  if (_gameState != GameState::Start) return;
  if (!focus) {
    StopResumeTimer();
    SetTimeScale(0);
    return;
  }
  Resume();
}

void GameManager::Pause() {
  // A running resume timer would lift this pause within 3 s, so it goes first.
  StopResumeTimer();
  SetTimeScale(0);
}

void GameManager::Resume() {
  StopResumeTimer();
  if (_gameState != GameState::Start) {
    // No match in play to count back into: time simply runs again.
    SetTimeScale(1);
    return;
  }
  if (auto* screens = GetWorld().Find<MatchScreens>()) screens->ShowResumeTimer();
  pauseManager = StartRoutine(DelayRealtime(kResumeCountdown, [this] {
    SetTimeScale(1);
    pauseManager = {};
  }));
}

// --- review prompt ---------------------------------------------------------------

void GameManager::Rate() {
  StoreReview* review = GetWorld().Find<StoreReview>();
  if (!review) return;
  // The prompt needs the info from this first callback before it can be launched; an error at
  // either step is only logged.
  review->RequestReviewInfo([review](const std::string& error, const ReviewInfo& info) {
    if (!error.empty()) {
      Log::Debugf("Review prompt ended: {}", error);
      return;
    }
    review->LaunchReviewFlow(info, [](const std::string& flowError) {
      if (!flowError.empty()) Log::Debugf("Review prompt ended: {}", flowError);
    });
  });
}

}  // namespace sf
