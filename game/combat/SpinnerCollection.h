// SpinnerCollection: the spinner skins the player owns, the one shown on the
// player's spinner, and the shop of the home screen. Flipping through the
// skins wraps around the price list; an owned skin becomes the selected one
// (saved under "SpinnerGFX"), a locked one shows its price and the purchase
// controls. A skin is bought with coins, or with every coin plus one
// rewarded video when the shortfall is within the skin's margin, or tried
// for one match after a video; the prize wheel can show and grant a skin.
// The owned list is saved at every change ("PurchasedSpinners"). Prices and
// margins come from the remote values; a bad list gives the built-in one, a
// missing margin counts as 0, and a saved skin beyond the price list shows
// skin 0. The spawner owns it and forwards its operations here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace sf {

class PlayerScript;
class Wallet;
class World;

class SpinnerCollection {
 public:
  /// Opens the question popup: text, confirm label, cancel label, what the confirm does.
  using QuestionPopup = std::function<void(const std::string& text, const std::string& confirmText,
                                           const std::string& cancelText, std::function<void()> onConfirm)>;

  // Where the offers open; unset, the world's ShopDialogs (the game's popups) show them.
  QuestionPopup showPopup;
  /// Opens the coin offers.
  std::function<void()> openCoinOffers;

  /// Price in coins of each skin; its length is the number of skins to flip through.
  std::vector<int> spinnerPrices;
  /// Per skin, the largest shortfall one rewarded video may cover.
  std::vector<int> adMargin;
  /// Owned skins, in the order obtained, without repeats.
  std::vector<int> purchasedSpinners;
  /// The skin shown on the player's spinner.
  int spawnedSpinner = 0;
  int cachedSpawnedSpinner = 0;

  /// The text of the coins-plus-video offer for a wallet of `coins`.
  static std::string KeepSpinnerOffer(int coins);

  /// Ties the collection to its owner (whose world it works in and whose life it shares) and wallet.
  void Attach(Behaviour& owner, Wallet& wallet);
  void SetPlayer(Node* player) { player_ = player; }
  /// Reads the owned skins; an unreadable list gives skins 0 and 1.
  void LoadOwned();
  /// Reads the selected skin; one outside the price list gives skin 0.
  void LoadSelected();
  /// Reads prices and margins from the remote values.
  void SetRemote();

  bool Owns(int skin) const;
  int SkinCount() const { return static_cast<int>(spinnerPrices.size()); }
  int Price(int skin) const;
  /// The skin's margin; 0 (with a warning) when the margin list is too short.
  int Margin(int skin) const;

  /// Shows `spawnedSpinner` on the player's spinner, and its offer when it is not owned.
  void Select();
  void Next();
  void Previous();
  void Buy();
  /// Grants `spawnedSpinner` without charging.
  void BuyNoLimit();
  /// The shown skin for one match, after a video.
  void Try();
  /// Shows a uniformly random skin (owned or not).
  void SelectRandom();
  void Remember() { cachedSpawnedSpinner = spawnedSpinner; }
  void ChooseRemembered();

 private:
  World& GetWorld() const;
  PlayerScript* Player() const;
  /// Sends an analytics event without parameters.
  void Send(const char* eventName) const;
  /// Puts a skin beyond the price list back to skin 0.
  bool KeepSelectionInList(const char* why);
  void SaveOwned() const;

  Handle<Behaviour> owner_;
  World* world_ = nullptr;
  Wallet* wallet_ = nullptr;
  Handle<Node> player_;
};

}  // namespace sf
