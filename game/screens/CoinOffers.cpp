/*
 * Builds the pack table from three remote lists and keeps each pack's progress in memory and in
 * the settings store. Start reads everything once and subscribes ReadRemote to later fetches; each
 * time ApplyTable rebuilds the static lists and Reload then refills the maps for the amounts in
 * them. Cooldowns are not counted down: they are worked out on request from the saved earn time
 * and the current clock.
 */
#include "game/screens/CoinOffers.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteReads.h"

namespace sf {

namespace {
/// A saved earn time, clamped to the clock's range; anything but a whole number reads as never earned.
int64_t ReadEarnTime(const std::string& key, const std::string& text) {
  if (std::optional<int64_t> time = ParseSavedTime(key, text)) return *time;
  Log::Warnf("CoinOffers: the saved '{}' is '{}', not a time; the pack counts as ready", key,
             Log::Shortened(text));
  // 0 is what SecondsPending takes as never earned, so the pack has no wait.
  return 0;
}
}  // namespace

// --- lifecycle ------------------------------------------------------------------

void CoinOffers::Awake() {
  if (instance) {
    // Marks the copy before it is destroyed, so that its Start and OnDestroy skip the subscription
    // and the registration that belong to the first object.
    isCopy_ = true;
    GetWorld().Destroy(&GetNode());
    return;
  }
  GetWorld().DontDestroyOnLoad(GetNode());
  GetWorld().Provide<CoinOffers>(*this, this);
}

void CoinOffers::Start() {
  if (isCopy_) return;
  // The values at hand are read first, so the table is filled without waiting for a fetch.
  ReadRemote();
  FBAnalytics::AddOnDataFetch(this, &CoinOffers::ReadRemote);
}

void CoinOffers::OnDestroy() {
  if (isCopy_) return;
  // Must name the same object and method as the call in Start, or the fetch event would keep
  // calling an object that is gone.
  FBAnalytics::RemoveOnDataFetch(this, &CoinOffers::ReadRemote);
  GetWorld().Withdraw<CoinOffers>(*this);
}

// The table has to be applied before Reload, which walks coinPacks to know which saves to read.
void CoinOffers::ReadRemote() {
  ApplyTable(ReadRemoteIntList(K::RemoteConfig::coin_packs), ReadRemoteIntList(K::RemoteConfig::coin_prices),
             ReadRemoteIntList(K::RemoteConfig::coin_timer));
  Reload();
}

// --- the pack table ----------------------------------------------------------------

void CoinOffers::ApplyTable(std::vector<int> packs, std::vector<int> prices, std::vector<int> timers) {
  // The shortest list decides: 4 amounts, 3 prices and 4 timers give 3 packs, since the fourth
  // would have no price.
  size_t length = std::min({packs.size(), prices.size(), timers.size()});
  if (packs.size() != length || prices.size() != length || timers.size() != length) {
    Log::Warnf(
        "CoinOffers: the remote pack lists differ in length ({} amounts, {} prices, {} timers); "
        "showing the first {} packs",
        packs.size(), prices.size(), timers.size(), length);
  }
  // Runs again on each fetch, so the old rows are dropped first.
  coinPacks.clear();
  coinPrice.clear();
  coinTimer.clear();
  std::set<int> seen;
  for (size_t i = 0; i < length; ++i) {
    // The amount is the key of the saves, so two rows with the same one would share their
    // progress. Amounts 100, 100, 500 leave the rows 100 and 500, and 500 moves up to index 1.
    if (!seen.insert(packs[i]).second) {
      Log::Warnf("CoinOffers: the pack of {} coins is listed again at position {}; keeping the first",
                 packs[i], i + 1);
      continue;
    }
    int price = prices[i];
    if (price < 1) {
      Log::Warnf("CoinOffers: the pack of {} coins asks {} videos; it takes 1", packs[i], price);
      price = 1;
    }
    int timer = timers[i];
    if (timer < 0) {
      Log::Warnf("CoinOffers: the pack of {} coins has a cooldown of {} minutes; it has none", packs[i],
                 timer);
      timer = 0;
    }
    // The three lists grow together, after all checks, so one index means the same pack in each.
    coinPacks.push_back(packs[i]);
    coinPrice.push_back(price);
    coinTimer.push_back(timer);
  }
}

void CoinOffers::Reload() {
  SettingsStore& store = Prefs(GetWorld());
  // Clearing also forgets amounts that have left the table; their saved values are not erased from
  // the store.
  coinAdSeen.clear();
  coinAdSeenTime.clear();
  for (int amount : coinPacks) {
    coinAdSeen[amount] = ReadSaved(store, K::Prefs::CoinsAdSeen, K::Prefs::CoinsAdSeenFor(amount));
    std::string timeKey = K::Prefs::CoinsAdSeenTimeFor(amount);
    coinAdSeenTime[amount] = ReadEarnTime(timeKey, ReadSaved(store, K::Prefs::CoinsAdSeenTime, timeKey));
  }
}

// --- static operations --------------------------------------------------------------

void CoinOffers::SetRemote() {
  if (CoinOffers* offers = Instance()) offers->ReadRemote();
}

void CoinOffers::UpdateCoinAdSeen() {
  if (CoinOffers* offers = Instance()) offers->Reload();
}

int CoinOffers::CoinAdSeen(int coinPack) {
  CoinOffers* offers = Instance();
  if (!offers) return 0;
  // find is used rather than [] so that asking about an unknown pack does not add an entry.
  auto it = offers->coinAdSeen.find(coinPack);
  return it == offers->coinAdSeen.end() ? 0 : it->second;
}

// The cooldown comes from `index` and the earn time from `coinPack`, so the caller must pass both
// for the same pack. An index outside the table gives no wait.
int64_t CoinOffers::CoinAdSeenSecondsPending(int index, int coinPack) {
  CoinOffers* offers = Instance();
  if (!offers || index < 0 || static_cast<size_t>(index) >= coinTimer.size()) return 0;
  auto it = offers->coinAdSeenTime.find(coinPack);
  int64_t earnedAt = it == offers->coinAdSeenTime.end() ? 0 : it->second;
  return SecondsPending(earnedAt, coinTimer[static_cast<size_t>(index)], K::Time());
}

int64_t CoinOffers::SecondsPending(int64_t earnedAt, int timerMinutes, int64_t now) {
  if (earnedAt == 0) return 0;  // never earned: always ready
  // Earned at 1000 with 2 minutes, asked at 1050: 1000 + 120 - 1050 leaves 70 seconds. The minutes
  // are widened before multiplying so that a large cooldown cannot overflow an int.
  int64_t pending = earnedAt + static_cast<int64_t>(timerMinutes) * 60 - now;
  return pending > 0 ? pending : 0;
}

// Writes the map and the store together, so a later Reload finds the same values. Without a live
// object nothing is saved.
void CoinOffers::UpdateCoinAdSeen(int coinPack, int adCount, bool saveTimer) {
  CoinOffers* offers = Instance();
  if (!offers) return;
  SettingsStore& store = Prefs(offers->GetWorld());
  offers->coinAdSeen[coinPack] = adCount;
  store.SetInt(K::Prefs::CoinsAdSeenFor(coinPack), adCount);
  // When false, the earlier earn time stays, so changing the count does not restart a cooldown.
  if (saveTimer) {
    int64_t now = K::Time();
    offers->coinAdSeenTime[coinPack] = now;
    store.SetString(K::Prefs::CoinsAdSeenTimeFor(coinPack), std::to_string(now));
  }
}

}  // namespace sf
