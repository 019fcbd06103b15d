// Wallet: the player's coins. It reads the saved balance ("Coins", 500 on a
// fresh install), and every change is saved at once and shown on the coin
// counter: a credit pops the "+ coins" badge and counts the counter up, a
// purchase shows the new balance at once. The balance never goes below 0 and
// never overflows: a purchase takes at most what is there, and a credit
// stops at the largest whole number the save can hold.
#pragma once

namespace sf {

class SettingsStore;
class World;

class Wallet {
 public:
  /// Reads the saved balance and shows it on the world's coin counter (SpawnerScreens); a
  /// negative saved balance counts as 0 (with a warning).
  void Load(SettingsStore& store, World& world);
  int Coins() const { return coins_; }

  /// Credits `coins`: the counter animates from the old balance, the new one is saved.
  void Add(int coins);
  /// Pays `price` (at most the whole balance); the counter shows what is left at once.
  void Spend(int price);
  /// Takes every coin (the coins-plus-video purchase).
  void Empty();

 private:
  void SetAndShow(int coins);
  void Save();
  void Show() const;
  SettingsStore* store_ = nullptr;
  World* world_ = nullptr;
  int coins_ = 0;
};

}  // namespace sf
