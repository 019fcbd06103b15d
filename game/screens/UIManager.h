// UIManager: every screen element of the game scene and what they show in
// each game state: the home screen (play, the skin arrows and buy buttons,
// the player's name, the settings and statistics panels, free coins), the
// READY?/GO banner, the match's heads-up display (kills, level, the pause
// countdown), the game-over screen (rank, killer, the revive / skip-level /
// lose-it / retry buttons) and the game-won screen (reward, the x3 offer,
// stars, win streak). It follows the game manager's state notifications and
// answers the match logic through MatchScreens and SpawnerScreens, which it
// provides to the world while it lives, and through its static operations,
// which act on the live instance and do nothing without one.
//
// The elements are built and wired by the scene (content/screens); node names
// are the field names below, which is how the automation console finds them.
// Each job lives in a part of its own: HomeScreen, MatchHud, PauseCountdown,
// GameOverScreen, GameWonScreen, SettingsPanel, StatsPanel and CoinCounter.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/render/Image.h"
#include "engine/tween/TweenRef.h"
#include "game/match/GameState.h"
#include "game/match/MatchLinks.h"
#include "game/screens/CoinCounter.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/GameWonScreen.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/MatchHud.h"
#include "game/screens/PauseCountdown.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/StatsPanel.h"

namespace sf {

class Blinker;
class Button;
class InputField;
class Node;
class RectTransform;
class TweenManager;
class UiImage;
class UiText;

class UIManager final : public Behaviour, public MatchScreens, public SpawnerScreens {
 public:
  /// Seconds of every standard slide and scale of the screens.
  static constexpr float animDur = 0.4f;

  UIManager();
  /// The live instance, or nullptr.
  static UIManager* Instance() { return instance.Get(); }

  // --- Screen elements (set by the scene) -----------------------------------
  Handle<RectTransform> arrowLeftRect, arrowRightRect;
  Handle<Node> changeSpinnerText;
  Handle<Node> buySpinnerCoinO;  ///< has a child "Ad": the video badge
  Handle<Blinker> buySpinnerCoinBlink;
  Handle<Node> buySpinnerAdO;
  Handle<Blinker> buySpinnerAdBlink;
  Handle<Node> connectionPanelO;  ///< the lobby panel (its own part; wired by the scene, may be unset)
  Handle<RectTransform> retryRect, looseItRect, reviveRect, skipLevelRect, earnRewardRect;
  Handle<RectTransform> readyGoRect, timerRect;
  Handle<RectTransform> winStreakRect;  ///< the won screen's banner (its own part; may be unset)
  Handle<RectTransform> goRewardRect, gwRewardRect;
  Handle<Button> addCoinByAdButton;
  Handle<UiText> levelText, buySpinnerCoinText;
  Handle<Button> playButton;
  Handle<InputField> nameText;
  Handle<UiText> killsText, rankGOText, killedByText, readyGoText;
  Handle<UiImage> vibrateImage, soundImage, musicImage;
  Handle<UiText> levelBarAddedCoinText, gwAddedCoinText;
  Handle<UiText> timerText, coinsText;
  Handle<UiImage> reviveTimerSlider;  ///< the draining ring (a radial fill)
  Handle<UiText> earnRewardText, gameOverWinStreakText;
  std::vector<Handle<UiImage>> starImages;
  Handle<RectTransform> addCoinsRectT;
  Handle<UiText> addCoinsText;
  std::shared_ptr<const Image> vibrateOn, vibrateOff, soundOn, soundOff, musicOn, musicOff;
  Handle<Node> settingsPanel, leaderboardPanel;
  std::shared_ptr<const Image> star;  ///< the lit star
  Handle<Node> popupLayer;            ///< drawn over every screen (see PopupLayer)

  // --- Hooks into parts other screens own (wired by the scene; unset: skipped) ---
  /// Refreshes and animates the won screen's win-streak banner.
  std::function<void()> animateWinStreak;
  /// Animates the statistics panel's win-streak display.
  std::function<void()> animateLeaderboard;
  /// Opens the coin-offer screen.
  std::function<void()> openCoinOffers;

  // --- Match state (a new match is a new scene, so all start afresh) ----------
  int kills = 0;
  int addCoins = 0;
  bool reviveUsed = false;
  TweenRef timerTween;  ///< the running pause countdown (its three steps in one sequence)
  int earnedStars = 0;

  // --- Static operations called by the match logic -----------------------------
  static void Kills(int count);
  static void Rank();
  static void KilledBy(const std::string& name);
  static void ShowTimer();
  static void ReviveUsed();
  static void HideArrows();
  static void StartArrowBlinker();
  static void StopArrowBlinker();
  /// Offers a locked skin: its price, the wallet and whether the coin button should pulse.
  static void ShowSpinnerPurchaseButtons(int price, int coins, bool blinkCoins);
  static void HideSpinnerPurchaseButtons();
  /// Shows the balance at once.
  static void SetCoins(int coins);
  /// The "+ coins" pop-up and the counter counting from previousCoins up by coins.
  static void AddCoins(int previousCoins, int coins);

  // --- Handlers bound to controls --------------------------------------------
  /// The play button: in Idle, the READY?/GO sequence (ShowTutorial) and GameManager::Play
  /// together; any later press (the button takes taps while it slides away) does nothing.
  void PressPlay();
  /// The READY?/GO sequence, which sets the state Tutorial and so brings the bots in.
  void ShowTutorial();
  /// The x3 button: a video for twice the reward again.
  void RewardCoins();
  /// The free-coins button: a video for `coins` coins.
  void AddCoinsByAd(int coins);
  /// The coin shop button.
  void BuyCoins();
  void ToggleVibration();
  void ToggleSound();
  void Settings();
  void CloseSettings();
  void Leaderboard();
  void CloseLeaderboard();
  /// The end of editing the name: saves it.
  void NameChange();
  /// A rewarded video became ready (or not): the free-coins button follows.
  void OnRVLoaded(bool adLoaded);

  /// Computes and credits the match reward (through the world's MatchRewards) and shows it.
  void ShowLevelXPBar(bool die);
  /// The layer the popups are built in: a child of the canvas drawn over everything.
  Node& PopupLayer();

  // --- Shared by the parts -------------------------------------------------------
  /// The tween manager, or nullptr (tests without one).
  TweenManager* Tweens() const;
  /// A rewarded video is ready to be shown now.
  bool IsVideoReady() const;
  /// Runs `action` after `seconds` of game time, as a routine of this object.
  void After(float seconds, std::function<void()> action);
  /// Both reward lines show `addCoins`.
  void ShowRewardLines();
  /// Quiets the kill feed while an end screen's band is up (its rows would show through).
  void QuietKillFeed(bool quiet);

  // MatchScreens
  void ShowRank() override { Rank(); }
  void ShowKills(int count) override { Kills(count); }
  void ShowResumeTimer() override { ShowTimer(); }
  void MarkReviveUsed() override { ReviveUsed(); }
  void ShowKilledBy(const std::string& killerName) override { KilledBy(killerName); }
  // SpawnerScreens
  void HideSkinArrows() override { HideArrows(); }
  void StartSkinArrowHint() override { StartArrowBlinker(); }
  void StopSkinArrowHint() override { StopArrowBlinker(); }
  void ShowSkinPrice(int price, int coins, bool blinkCoins) override {
    ShowSpinnerPurchaseButtons(price, coins, blinkCoins);
  }
  void HideSkinPrice() override { HideSpinnerPurchaseButtons(); }
  void ShowWallet(int coins) override { SetCoins(coins); }
  void CountUpWallet(int previousCoins, int coins) override { AddCoins(previousCoins, coins); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<UIManager> instance;
  void OnGameStateChanged(GameState state);

  HomeScreen home_{*this};
  MatchHud hud_{*this};
  PauseCountdown countdown_{*this};
  GameOverScreen gameOver_{*this};
  GameWonScreen gameWon_{*this};
  SettingsPanel settings_{*this};
  StatsPanel stats_{*this};
  CoinCounter coinCounter_{*this};
  bool listeningForVideos_ = false;
};

}  // namespace sf
