// K: the game's shared constant tables. The keys under which saved progress
// lives, with their defaults (K::Prefs), the tags that collision code compares (K::Tag), the
// analytics event names (K::Analytics), the remote configuration key names
// (K::RemoteConfig), the lose streak that brings the level-skip offer, and the
// wall clock K::Time in whole UTC seconds.
#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "game/match/SavedKey.h"

namespace sf {

struct K {
  /// Keys of the settings store, each with the value an absent key reads as (and, for the
  /// counters, the range a saved value is held to).
  struct Prefs {
    static constexpr SavedText Name{"Name", "Player"};
    static constexpr SavedInt SpinnerGFX{"SpinnerGFX", 0};
    static constexpr SavedInt Platform{"Platform", 0};
    static constexpr SavedInt Vibrate{"Vibrate", 1};  // 1/0
    static constexpr SavedInt Sound{"Sound", 1};      // 1/0
    static constexpr SavedInt Music{"Music", 1};      // 1/0
    static constexpr SavedInt PlatformColor{"PlatformColor", 0};
    static constexpr SavedInt SessionCount{"SessionCount", 1, 1, INT_MAX};
    static constexpr SavedText PurchsedSpinners{"PurchasedSpinners", "[\"0\", \"1\"]"};  // JSON list
    static constexpr SavedInt Coins{"Coins", 500, 0, INT_MAX};
    static constexpr SavedText Wins{"Wins", "[]"};                     // JSON list
    static constexpr SavedText SpinForWinTime{"SpinForWinTime", "0"};  // decimal int64
    static constexpr SavedInt WinStreak{"WinStreak", 0, 0, INT_MAX};
    static constexpr SavedInt HighestWinStreak{"HighestWinStreak", 0, 0, INT_MAX};
    static constexpr SavedInt Kills{"Kills", 0, 0, INT_MAX};
    static constexpr SavedInt Stars{"Stars", 0, 0, INT_MAX};
    static constexpr SavedInt LoseStreak{"LoseStreak", 0, 0, INT_MAX};
    /// Videos watched towards a coin pack, stored under CoinsAdSeenFor(pack amount).
    static constexpr SavedInt CoinsAdSeen{"CoinsAdSeen", 0, 0, INT_MAX};
    /// When the pack's videos were last watched, stored under CoinsAdSeenTimeFor(pack amount).
    static constexpr SavedText CoinsAdSeenTime{"CoinsAdSeenTime", "0"};
    static constexpr SavedInt MissionId{"MissionId", 1, 1, INT_MAX};
    static constexpr SavedInt TapToChangeShown{"TapToChangeShown", 0};
    static constexpr SavedInt gdpr{"GDPR", -1};             // 1/0, -1 when unanswered
    static constexpr SavedInt DragLearnt{"DragLearnt", 0};  // 1 once the player has steered by dragging

    /// "CoinsAdSeen" followed by the pack's coin amount: the counter is keyed by amount.
    static std::string CoinsAdSeenFor(int packAmount) { return CoinsAdSeen.key + std::to_string(packAmount); }
    static std::string CoinsAdSeenTimeFor(int packAmount) {
      return CoinsAdSeenTime.key + std::to_string(packAmount);
    }
  };

  struct Tag {
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Hurdle = "Hurdle";
    static constexpr const char* Untagged = "Untagged";
  };

  struct Analytics {
    static constexpr const char* level_started = "level_started";
    static constexpr const char* level_victory = "level_victory";
    static constexpr const char* level_fail = "level_fail";
    static constexpr const char* Revive_RV = "Revive_RV";
    static constexpr const char* Skip_level_RV = "Skip_level_RV";
    static constexpr const char* shop_button = "shop_button";
    static constexpr const char* spinner_skin = "spinner_skin";
    static constexpr const char* Unlocked_all_skins = "Unlocked_all_skins";
    static constexpr const char* buy_spinner_coins = "buy_spinner_coins";
    static constexpr const char* buy_spinner_no_coins = "buy_spinner_no_coins";
    static constexpr const char* buy_spinner_coins_ad_popup = "buy_spinner_coins_ad_popup";
    static constexpr const char* buy_spinner_coins_ad = "buy_spinner_coins_ad";
    static constexpr const char* Try_spinner_skin_RV = "Try_spinner_skin_RV";
    static constexpr const char* spin_to_win_open = "spin_to_win_open";
    static constexpr const char* STW_RV_X3 = "STW_RV_X3";
    static constexpr const char* shop_coins = "shop_coins";
    static constexpr const char* shop_offer_coins = "shop_offer_coins_";  // + pack position from 1
    static constexpr const char* RV_HomeScreen_GetMoreCoins = "RV_HomeScreen_GetMoreCoins";
    static constexpr const char* Success_finishLevel_RV = "Success_finishLevel_RV";
    static constexpr const char* name_change = "name_change";
    static constexpr const char* Vibration_enabled = "Vibration_enabled";
    static constexpr const char* Vibration_disabled = "Vibration_disabled";
    static constexpr const char* Sound_enabled = "Sound_enabled";
    static constexpr const char* sound_disabled = "sound_disabled";
    static constexpr const char* rewarded_video_shown = "rewarded_video_shown";
    static constexpr const char* rewarded_closed_no_reward = "rewarded_closed_no_reward";
  };

  struct RemoteConfig {
    static constexpr const char* numPlayers = "numPlayers";
    static constexpr const char* flags = "flags";
    static constexpr const char* spinner_prices = "spinner_prices";
    static constexpr const char* ad_margin = "ad_margin";
    static constexpr const char* coin_packs = "coin_packs";
    static constexpr const char* coin_prices = "coin_prices";
    static constexpr const char* coin_timer = "coin_timer";
    static constexpr const char* camFov = "camFov";
    static constexpr const char* camAngle = "camAngle";
    static constexpr const char* camPosY = "camPosY";
    static constexpr const char* camPosZ = "camPosZ";
    static constexpr const char* platformSize = "platformSize";
    static constexpr const char* enemyImpactAdd = "enemyImpactAdd";
    static constexpr const char* playerImpactAdd = "playerImpactAdd";
    static constexpr const char* winDiffGamesCount = "winDiffGamesCount";
    static constexpr const char* winDiffMaxSpeed = "winDiffMaxSpeed";
    static constexpr const char* winDiffStrong = "winDiffStrong";
    static constexpr const char* spinnerData = "spinnerData";
    static constexpr const char* initCamPos = "initCamPos";
    static constexpr const char* initCamAngle = "initCamAngle";
  };

  /// With a video available, the game-over screen offers the level skip when "LoseStreak" is a multiple of
  /// this.
  static constexpr int SKIP_LEVEL_LOSE_STREAK = 2;

  /// Current UTC time in whole seconds since 1970-01-01 00:00:00 UTC (fraction cut off).
  static int64_t Time();
  /// Whole seconds since the epoch of a moment, the fraction cut off (also before 1970: towards zero).
  static int64_t SecondsSinceEpoch(std::chrono::system_clock::time_point moment);
  /// Replaces the wall clock (tests and the automation console set the time); nullptr restores it.
  static void SetTimeSource(std::function<int64_t()> source);
};

}  // namespace sf
