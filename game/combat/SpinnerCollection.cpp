/*
 * Moves one skin index, spawnedSpinner, through the price list and lets Select show it, then
 * either save it or show its price. Flipping, random choice and recall all change the index first
 * and call Select after. Buy chooses between coins, a video offer and the coin offers, and both
 * ways of paying end in BuyNoLimit, which extends the owned list and saves it. Attach has to run
 * before anything that reaches the world, because the world pointer starts out null. Video and
 * popup answers arrive through callbacks, which check the owner handle before they act.
 */
#include "game/combat/SpinnerCollection.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/combat/PlayerScript.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/match/Wallet.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteReads.h"

namespace sf {

namespace {
constexpr const char* kWatchAd = "Watch Ad";
constexpr const char* kCancel = "Cancel";

void HideSkinPrice(World& world) {
  if (auto* screens = world.Find<SpawnerScreens>()) screens->HideSkinPrice();
}
}  // namespace

// For 80 coins the first line ends in "80" and the second reads "= Keep the spinner". The
// angle-bracket tags are rich-text markup for the popup.
std::string SpinnerCollection::KeepSpinnerOffer(int coins) {
  return "Watch <color=blue><sprite=0></color> 1 Ad + <sprite=1> " + std::to_string(coins) +
         "\n= Keep the spinner";
}

// World and wallet are kept as plain pointers, so both must outlive their use here. The owner is
// kept as a handle so that later callbacks can tell whether it still exists.
void SpinnerCollection::Attach(Behaviour& owner, Wallet& wallet) {
  owner_ = &owner;
  world_ = &owner.GetWorld();
  wallet_ = &wallet;
}

World& SpinnerCollection::GetWorld() const { return *world_; }

PlayerScript* SpinnerCollection::Player() const {
  Node* player = player_.Get();
  return player ? player->GetBehaviour<PlayerScript>() : nullptr;
}

void SpinnerCollection::Send(const char* eventName) const { LogEvent(GetWorld(), eventName); }

// --- loading -------------------------------------------------------------------------

void SpinnerCollection::LoadOwned() {
  SettingsStore& prefs = Prefs(GetWorld());
  if (auto owned = ParseIntTextList(ReadSaved(prefs, K::Prefs::PurchsedSpinners))) {
    purchasedSpinners = *owned;
  } else {
    sf::Log::Warn("Saved \"PurchasedSpinners\" is not a list of skins; playing with skins 0 and 1 owned");
    // The fallback lives in memory only; the saved text is replaced at the next SaveOwned.
    purchasedSpinners = {0, 1};
  }
}

void SpinnerCollection::LoadSelected() {
  spawnedSpinner = ReadSaved(Prefs(GetWorld()), K::Prefs::SpinnerGFX);
  KeepSelectionInList("Saved skin");
}

void SpinnerCollection::SetRemote() {
  spinnerPrices = ReadRemoteIntList(K::RemoteConfig::spinner_prices);
  adMargin = ReadRemoteIntList(K::RemoteConfig::ad_margin);
  // Shows the skin again only when the new list forced it back to 0 and there is a player to show
  // it on.
  if (KeepSelectionInList("The shown skin") && player_) Select();
}

// Returns true only when the index had to be reset. With 5 prices, 4 stays and 5 becomes 0. While
// the price list is empty any index from 0 up is accepted, so a skin loaded before the prices is
// kept until SetRemote checks it again.
bool SpinnerCollection::KeepSelectionInList(const char* why) {
  if (spawnedSpinner >= 0 && (spinnerPrices.empty() || spawnedSpinner < SkinCount())) return false;
  sf::Log::Warnf("{} {} is not in the list of {} skins; showing skin 0", why, spawnedSpinner, SkinCount());
  spawnedSpinner = 0;
  return true;
}

// --- prices --------------------------------------------------------------------------

bool SpinnerCollection::Owns(int skin) const {
  return std::find(purchasedSpinners.begin(), purchasedSpinners.end(), skin) != purchasedSpinners.end();
}

int SpinnerCollection::Price(int skin) const {
  if (skin >= 0 && skin < SkinCount()) return spinnerPrices[static_cast<size_t>(skin)];
  // Only reachable when there are no prices at all: nothing can be bought.
  sf::Log::Warnf("Skin {} has no price", skin);
  // The largest int keeps a skin without a price out of reach of ordinary balances.
  return std::numeric_limits<int>::max();
}

int SpinnerCollection::Margin(int skin) const {
  if (skin >= 0 && static_cast<size_t>(skin) < adMargin.size()) return adMargin[static_cast<size_t>(skin)];
  sf::Log::Warnf("Skin {} has no entry in 'ad_margin' ({} entries); a video covers no shortfall", skin,
                 adMargin.size());
  return 0;
}

// --- showing ---------------------------------------------------------------------------

void SpinnerCollection::Select() {
  // The model changes before ownership is checked, so a locked skin can be previewed; only an
  // owned one is saved as the selection.
  if (PlayerScript* script = Player()) script->ChangeGfx(spawnedSpinner);
  if (Owns(spawnedSpinner)) {
    HideSkinPrice(GetWorld());
    Prefs(GetWorld()).SetInt(K::Prefs::SpinnerGFX, spawnedSpinner);
    return;
  }
  int price = Price(spawnedSpinner);
  int coins = wallet_ ? wallet_->Coins() : 0;
  auto* videos = GetWorld().Find<VideoReadiness>();
  bool videoReady = videos && videos->IsVideoReady();
  // The sum is made in 64 bits so that a large balance plus a margin cannot overflow. With 80
  // coins, a margin of 30 and a price of 100, a ready video gives 110 and the skin is within
  // reach; without one the reach is 80 and it is not.
  int64_t reach = static_cast<int64_t>(coins) + (videoReady ? Margin(spawnedSpinner) : 0);
  if (auto* screens = GetWorld().Find<SpawnerScreens>()) screens->ShowSkinPrice(price, coins, reach >= price);
}

void SpinnerCollection::Next() {
  // The hint ends at the first press, even when there is nothing to flip through.
  if (auto* screens = GetWorld().Find<SpawnerScreens>()) screens->StopSkinArrowHint();
  if (!player_ || spinnerPrices.empty()) return;
  // With 5 skins, 3 goes to 4 and 4 wraps to 0.
  spawnedSpinner = spawnedSpinner + 1 >= SkinCount() ? 0 : spawnedSpinner + 1;
  Send(K::Analytics::shop_button);
  Select();
}

void SpinnerCollection::Previous() {
  if (!player_ || spinnerPrices.empty()) return;
  // With 5 skins, 0 wraps back to 4.
  spawnedSpinner = spawnedSpinner - 1 < 0 ? SkinCount() - 1 : spawnedSpinner - 1;
  Send(K::Analytics::shop_button);
  Select();
}

void SpinnerCollection::SelectRandom() {
  if (spinnerPrices.empty()) return;
  spawnedSpinner = GetWorld().GetRandom().Below(SkinCount());
  Select();
}

void SpinnerCollection::ChooseRemembered() {
  spawnedSpinner = cachedSpawnedSpinner;
  // The price list may have been replaced since Remember stored the index, so the index is checked
  // again.
  KeepSelectionInList("The remembered skin");
  Select();
}

// --- buying ------------------------------------------------------------------------------

void SpinnerCollection::Buy() {
  if (!wallet_) return;
  if (Owns(spawnedSpinner)) {
    // The buy control is hidden for an owned skin; a stray press must not charge.
    sf::Log::Warnf("Skin {} is owned already; nothing to buy", spawnedSpinner);
    return;
  }
  int price = Price(spawnedSpinner);
  int coins = wallet_->Coins();
  // Coins alone are tried first, so a player who can pay the full price is not asked to watch a
  // video.
  if (coins >= price) {
    BuyNoLimit();
    wallet_->Spend(price);
    Send(K::Analytics::buy_spinner_coins);
    return;
  }
  // With a price of 100 and 80 coins, a margin of 30 leads to the offer, while a margin of 10
  // reaches only 90 and falls through to the coin offers.
  if (static_cast<int64_t>(coins) + Margin(spawnedSpinner) >= price) {
    Send(K::Analytics::buy_spinner_coins_ad_popup);
    // The popup and the video answer later, when the owner may be gone. This object shares the
    // owner's life, so each callback must test the handle before it touches a member.
    Handle<Behaviour> owner = owner_;
    // Works on a copy, so the fallback below is not stored in showPopup.
    QuestionPopup ask = showPopup;
    if (!ask)
      ask = [world = world_](const std::string& text, const std::string& confirm, const std::string& cancel,
                             std::function<void()> onConfirm) {
        if (auto* dialogs = world->Find<ShopDialogs>()) {
          dialogs->AskToConfirm(text, confirm, cancel, std::move(onConfirm));
        } else {
          Log::Debugf("Skin shop: no popups in this scene for the question '{}'", text);
        }
      };
    ask(KeepSpinnerOffer(coins), kWatchAd, kCancel, [this, owner] {
      if (!owner) return;
      auto* videos = GetWorld().Find<RewardedVideos>();
      if (!videos) return;
      videos->ShowVideo([this, owner](bool rewarded) {
        // A video that ends without a reward changes nothing: no skin is granted and no coins are
        // taken.
        if (!owner || !rewarded) return;
        BuyNoLimit();
        // The whole balance goes, however small the shortfall: 95 coins against a price of 100
        // cost all 95 plus the video.
        wallet_->Empty();
        Send(K::Analytics::buy_spinner_coins_ad);
      });
    });
    return;
  }
  // A callback set by the owner takes precedence over the world's dialogs. The event below is sent
  // whichever way is taken.
  if (openCoinOffers) {
    openCoinOffers();
  } else if (auto* dialogs = GetWorld().Find<ShopDialogs>()) {
    dialogs->OfferCoins();
  } else {
    Log::Debug("Skin shop: no popups in this scene for the coin offers");
  }
  Send(K::Analytics::buy_spinner_no_coins);
}

void SpinnerCollection::BuyNoLimit() {
  // Granting an owned skin again adds no second entry, which the count compared with NumGfx below
  // relies on.
  if (!Owns(spawnedSpinner)) purchasedSpinners.push_back(spawnedSpinner);
  SaveOwned();
  HideSkinPrice(GetWorld());
  SettingsStore& prefs = Prefs(GetWorld());
  prefs.SetInt(K::Prefs::SpinnerGFX, spawnedSpinner);
  int owned = static_cast<int>(purchasedSpinners.size());
  LogEvent(GetWorld(), K::Analytics::spinner_skin,
           {{"level", std::to_string(ReadSaved(prefs, K::Prefs::MissionId))},
            {"skins_count", std::to_string(owned)}});
  if (PlayerScript* script = Player(); script && owned == script->NumGfx())
    Send(K::Analytics::Unlocked_all_skins);
}

// Each number is written as a JSON string, so {0, 1, 4} is saved as ["0","1","4"].
void SpinnerCollection::SaveOwned() const {
  std::vector<std::string> texts;
  texts.reserve(purchasedSpinners.size());
  for (int skin : purchasedSpinners) texts.push_back(std::to_string(skin));
  Prefs(GetWorld()).SetString(K::Prefs::PurchsedSpinners, nlohmann::json(texts).dump());
}

void SpinnerCollection::Try() {
  auto* videos = GetWorld().Find<RewardedVideos>();
  if (!videos) return;
  Handle<Behaviour> owner = owner_;
  World* world = world_;
  // Captures the owner and the world instead of this object. Neither the owned list nor the saved
  // selection is touched, so the trial leaves no lasting trace in them.
  videos->ShowVideo([owner, world](bool rewarded) {
    if (!owner || !rewarded) return;
    HideSkinPrice(*world);
    LogEvent(*world, K::Analytics::Try_spinner_skin_RV);
  });
}

}  // namespace sf
