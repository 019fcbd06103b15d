// The other parts of the game that the match spine and the folders above it
// call into across the folders: the screens, the consent dialog, the shop's
// dialogs, analytics, rewarded videos and their readiness, scene transitions,
// the spawner and its skin shop, and the player's spinner. Each owner provides
// its interface to the world (World::Provide) for as long as it lives; the
// callers look it up when they need it, so tests can stand in for any of them and a missing part is simply
// skipped (or, for scene loads, done by the engine directly). The methods are
// named apart from the managers' own static operations (UIManager::Rank,
// Ads::ShowRewardAd...), which a manager implements them with.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EventList.h"

namespace sf {

class World;
class Node;
class SettingsStore;

/// Analytics parameters in the order they were added; names and values are texts.
using EventParams = std::vector<std::pair<std::string, std::string>>;

class MatchScreens {
 public:
  virtual ~MatchScreens() = default;
  virtual void ShowRank() = 0;            ///< compute and show the player's rank
  virtual void ShowKills(int count) = 0;  ///< show the running kill count
  virtual void ShowResumeTimer() = 0;     ///< the countdown shown after focus returns
  virtual void MarkReviveUsed() = 0;
  virtual void ShowKilledBy(const std::string& killerName) = 0;  ///< who knocked the player out
};

class ConsentDialog {
 public:
  virtual ~ConsentDialog() = default;
  /// Shows the consent question; `onAnswer(true)` when the player accepts.
  virtual void AskConsent(std::function<void(bool)> onAnswer) = 0;
};

class AnalyticsGateway {
 public:
  virtual ~AnalyticsGateway() = default;
  virtual void SendEvent(const std::string& eventName, const EventParams& payload) = 0;
  virtual void SetConsent(bool status) = 0;
};

class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;
  /// Shows a video; false when none could be shown. `onDone(rewarded)` follows a shown video.
  virtual bool ShowVideo(std::function<void(bool rewarded)> onDone) = 0;
  virtual void SetConsent(bool status) = 0;
};

/// Whether a rewarded video can be shown now, and who wants to hear when one becomes ready.
class VideoReadiness {
 public:
  virtual ~VideoReadiness() = default;
  virtual bool IsVideoReady() = 0;
  /// `listener(true)` runs each time a new video has become ready, `listener(false)` when the
  /// ready one was taken to be shown and none other is ready.
  virtual void AddReadyListener(ListenerKey key, std::function<void(bool)> listener) = 0;
  virtual void RemoveReadyListener(const ListenerKey& key) = 0;
};

class SceneTransitions {
 public:
  virtual ~SceneTransitions() = default;
  virtual int ActiveSceneIndex() = 0;  ///< build index of the active scene
  virtual void Load(int buildIndex) = 0;
  virtual void Load(const std::string& name) = 0;
};

class MatchSpawner {
 public:
  virtual ~MatchSpawner() = default;
  virtual void SkipToNextLevel() = 0;  ///< next mission, next platform, new platform colour
};

class RevivablePlayer {
 public:
  virtual ~RevivablePlayer() = default;
  virtual void RevivePlayer() = 0;
};

/// What the spawner asks of the screens (the skin arrows, the skin's price and the wallet).
class SpawnerScreens {
 public:
  virtual ~SpawnerScreens() = default;
  virtual void HideSkinArrows() = 0;
  virtual void StartSkinArrowHint() = 0;  ///< the one-time blink that invites a skin change
  virtual void StopSkinArrowHint() = 0;
  /// The buy buttons of a locked skin; `blinkCoins` when coins (and a video) can pay for it.
  virtual void ShowSkinPrice(int price, int coins, bool blinkCoins) = 0;
  virtual void HideSkinPrice() = 0;
  virtual void ShowWallet(int coins) = 0;
  /// A credit: the counter counts up from `previousCoins` by `coins`.
  virtual void CountUpWallet(int previousCoins, int coins) = 0;
};

/// The popups the skin shop opens.
class ShopDialogs {
 public:
  virtual ~ShopDialogs() = default;
  /// A question with a confirm and a cancel button; `onConfirm` runs when it is confirmed.
  virtual void AskToConfirm(const std::string& text, const std::string& confirmText,
                            const std::string& cancelText, std::function<void()> onConfirm) = 0;
  virtual void OfferCoins() = 0;  ///< the coin offers
};

/// The skin shop of the home screen.
class SkinShop {
 public:
  virtual ~SkinShop() = default;
  virtual void NextSpinner() = 0;
  virtual void PreviousSpinner() = 0;
  virtual void BuySpinner() = 0;  ///< with coins (topped up by one video when the margin allows)
  virtual void TrySpinner() = 0;  ///< the shown skin for one match, after a video
};

/// The game camera: which spinner to follow, and the shakes the arena asks for.
class MatchCamera {
 public:
  virtual ~MatchCamera() = default;
  virtual void FollowPlayer(Node& player) = 0;
  virtual void ShakeLong() = 0;         ///< a hazard armed
  virtual void ShakeHard() = 0;         ///< a blast
  virtual void Shake() = 0;             ///< a heavy impact
  virtual void ZoomOut(int value) = 0;  ///< the player grew after a kill worth `value`
};

/// The drag joystick, told which spinner it steers.
class SteeringInput {
 public:
  virtual ~SteeringInput() = default;
  virtual void SteerTarget(Node& target) = 0;
};

/// The match's kill feed, which the end screens keep quiet while their bands are up.
class KillFeedView {
 public:
  virtual ~KillFeedView() = default;
  /// Quiet: the rows on screen slide out now and new falls post no row; not quiet: rows again.
  virtual void SetQuiet(bool quiet) = 0;
};

/// Sends an analytics event through the gateway (or only logs it when there is none).
void LogEvent(World& world, const std::string& eventName, const EventParams& payload = {});
/// Loads a scene through the transitions (or the engine when there are none).
void LoadScene(World& world, int buildIndex);
void LoadScene(World& world, const std::string& name);
/// Build index of the active scene.
int ActiveSceneIndex(World& world);
/// The settings store of the running game.
SettingsStore& Prefs(World& world);

}  // namespace sf
