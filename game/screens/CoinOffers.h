// CoinOffers: the bookkeeping of the coin packs that are earned with rewarded
// videos. It holds the pack table read from the remote values (the coins of
// each pack, the videos it takes, its cooldown in minutes), and for every pack
// the videos watched towards it and the moment it was last earned, both saved
// under keys made from the pack's coin amount. It promises a table the screen
// can index safely: the three lists always have the same length, no amount
// appears twice, every price is at least one video and no cooldown is
// negative; a remote or saved value that breaks this is logged and replaced
// by a sound one. One object lives for the whole run (a copy made by a later
// scene load removes itself), and it rereads the table every time fresh remote
// values arrive. The static operations act on the live object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"

namespace sf {

class CoinOffers final : public Behaviour {
 public:
  /// The pack table, indexed by the pack's position (the order of the rows on screen).
  static inline std::vector<int> coinPacks;  ///< coins granted; also the pack's identity in the saves
  static inline std::vector<int> coinPrice;  ///< videos needed, at least 1
  static inline std::vector<int> coinTimer;  ///< cooldown after earning, in minutes

  /// Videos watched towards each pack (by coin amount) since it was last earned.
  std::map<int, int> coinAdSeen;
  /// When each pack (by coin amount) was last earned, in UTC seconds; 0 when never.
  std::map<int, int64_t> coinAdSeenTime;

  static CoinOffers* Instance() { return instance.Get(); }

  /// Rereads the pack table from the remote values, then the saved counters.
  static void SetRemote();
  /// Replaces both maps with the saved values of every pack of the table.
  static void UpdateCoinAdSeen();
  /// Videos watched towards the pack of `coinPack` coins; 0 without a live object.
  static int CoinAdSeen(int coinPack);
  /// Seconds until pack `index` (of `coinPack` coins) can be earned again, never negative.
  static int64_t CoinAdSeenSecondsPending(int index, int coinPack);
  /// Sets and saves the watched count; with `saveTimer` also the earn time (now).
  static void UpdateCoinAdSeen(int coinPack, int adCount, bool saveTimer);

  /// The cooldown left of a pack earned at `earnedAt` with a cooldown of `timerMinutes`, at `now`.
  static int64_t SecondsPending(int64_t earnedAt, int timerMinutes, int64_t now);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<CoinOffers> instance;
  /// The remote lists made consistent (common length, first of repeated amounts, sane values).
  static void ApplyTable(std::vector<int> packs, std::vector<int> prices, std::vector<int> timers);
  void Reload();
  void ReadRemote();
  bool isCopy_ = false;
};

}  // namespace sf
