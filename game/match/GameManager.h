// GameManager: the spine of the game scene. It owns the match state and
// tells every listener when it changes; starts a match, ends it as lost or
// won, keeps the results history, the streaks and the kill total in the
// settings store, runs the revive and level-skip offers paid with a rewarded
// video, freezes the game while the window is without focus, counts the
// starts of the game scene (asking for a store review at the tenth) and
// quits on the back key. One lives in each game scene and goes with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "game/match/GameState.h"

namespace sf {

class GameManager final : public Behaviour {
 public:
  GameManager();

  /// The live game manager of the scene, or nullptr.
  static GameManager* Instance() { return instance.Get(); }

  // Scene data
  Handle<AudioSource> waterDrop;
  std::vector<std::shared_ptr<const AudioClip>> levelWinSounds;
  Handle<AudioSource> levelWin;

  // Match state
  GameState gameState() const { return _gameState; }
  /// Stores the state, then notifies every listener in registration order (even if unchanged).
  void SetGameState(GameState state);
  EventList<GameState> OnGameStateChanged;
  int sessionCount = 0;
  std::vector<std::string> wins;
  int winStreakCache = 0;
  bool canPause = false;
  bool pause = false;
  RoutineHandle pauseManager;

  // Static operations on the live instance (no-ops when there is none).
  template <class C>
  static void AddOnGameStateListener(C* owner, void (C::*method)(GameState)) {
    if (auto* gm = Instance()) gm->OnGameStateChanged.Add(owner, method);
  }
  static void AddOnGameStateListener(ListenerKey key, std::function<void(GameState)> handler);
  template <class C>
  static void RemoveOnGameStateListener(C* owner, void (C::*method)(GameState)) {
    if (auto* gm = Instance()) gm->OnGameStateChanged.Remove(owner, method);
  }
  static void RemoveOnGameStateListener(const ListenerKey& key);
  /// Idle when there is no game manager.
  static GameState GetGameState();
  static void Tutorial();
  static void GameOver();
  static void GameWon();
  static void Kills(int count);
  static int CachedWinStreak();
  /// The live results history, or nullptr without a game manager.
  static std::vector<std::string>* GetWins();

  // Operations bound to controls of the screens.
  void Play();
  void Retry();
  void Revive();
  void SkipLevel();
  void ChangeScene(const std::string& sceneName);
  void Pause();
  /// Game time runs again, as when the window gets its focus back: a match in play shows the
  /// resume countdown first (3 s of real time); anywhere else time runs at once.
  void Resume();
  void Rate();

  static Routine Delay(float delay, std::function<void()> action);
  static Routine DelayRealtime(float delay, std::function<void()> action);

  // Lifecycle
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

 private:
  static inline ProvidedInstance<GameManager> instance;
  Routine StartGame();
  void DoGameOver();
  void DoGameWon();
  void AddWin(const std::string& win);
  void ReviveHandler(bool rewarded);
  void SkipHandler(bool rewarded);
  void SetTimeScale(float scale);
  void ReloadScene();
  void StopResumeTimer();
  std::string MissionText();

  GameState _gameState = GameState::Idle;
  bool lossBooked_ = false;  ///< this match's loss is in the history, the streak and analytics
};

}  // namespace sf
