/*
 * Keeps the balance in memory and writes it to the store after each change. Load has to come
 * first, since it supplies the store and the world; before that a change stays in memory and logs
 * an error.
 */
#include "game/match/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"

namespace sf {

void Wallet::Load(SettingsStore& store, World& world) {
  store_ = &store;
  world_ = &world;
  coins_ = ReadSaved(store, K::Prefs::Coins);  // never below zero: the key's range holds it
  Show();
}

void Wallet::Add(int coins) {
  // Two ints always fit in a 64-bit sum, so it can be compared with the limits before narrowing.
  int64_t sum = static_cast<int64_t>(coins_) + coins;
  int64_t capped = std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max());
  if (capped != sum) Log::Warnf("A credit of {} coins to {} leaves the wallet at {}", coins, coins_, capped);
  if (auto* screens = world_ ? world_->Find<SpawnerScreens>() : nullptr)
    screens->CountUpWallet(coins_, coins);
  coins_ = static_cast<int>(capped);
  Save();
}

// With 30 coins, a price of 50 leaves 0, and a negative price takes nothing and leaves 30.
void Wallet::Spend(int price) { SetAndShow(coins_ - std::clamp(price, 0, coins_)); }

void Wallet::Empty() { SetAndShow(0); }

void Wallet::SetAndShow(int coins) {
  coins_ = coins;
  Show();
  Save();
}

void Wallet::Show() const {
  if (auto* screens = world_ ? world_->Find<SpawnerScreens>() : nullptr) screens->ShowWallet(coins_);
}

void Wallet::Save() {
  if (store_) {
    store_->SetInt(K::Prefs::Coins, coins_);
  } else {
    Log::Error("The wallet was changed before it was loaded: the change is not saved");
  }
}

}  // namespace sf
