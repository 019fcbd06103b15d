// The wallet and the skin collection as the home screen uses them: flipping
// through the skins with wrap-around, what a locked skin offers, buying with
// coins and with every coin plus one video, trying a skin, the prize wheel's
// skins, and saved or remote values that do not fit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/combat/PlayerScript.h"
#include "game/screens/Popup.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

using test::EconomyFixture;

// Works the shop as the home screen does: a test saves coins, skins or remote prices, boots, flips
// to a skin and buys or tries it, then checks the wallet, the saved values, the screen and the
// analytics. Saved values have to be in the store before the boot, because the shop reads them
// when the scene starts. The shop's popups are caught by the fixture, so a test reads the offer
// from `popups` and accepts it with `confirmPopup`.
class Shopping : public EconomyFixture {
 protected:
  /// Boots on mission 3 (the skin arrows show from there on) with `coins` in the wallet.
  void BootWith(int coins = K::Prefs::Coins.fallback) {
    Store().SetInt(K::Prefs::MissionId, 3);
    // The default amount is not written, so such a test runs with no saved balance at all, like a
    // first start.
    if (coins != K::Prefs::Coins.fallback) Store().SetInt(K::Prefs::Coins, coins);
    Boot();
  }
  // Flips forward only and wraps at the end, so `skin` must be an index in the price list or the
  // loop does not end. Passing an owned skin also saves it as the selected one.
  void FlipTo(int skin) {
    while (Shop().spawnedSpinner != skin) Spawner().NextSpinner();
  }
  bool VideoBadgeShown() {
    Node* badge = Ui().buySpinnerCoinO ? Ui().buySpinnerCoinO->Find("Ad") : nullptr;
    return badge && badge->ActiveInHierarchy();
  }
  bool PlayUsable() { return Ui().playButton && Ui().playButton->interactable; }
  /// The skin whose body the player's spinner shows, or -1.
  int ShownBody() {
    // The body is matched to the skin list by name and the first match wins, so the index is right
    // only while the names differ.
    auto* script = Spawner().playerSpawned->GetBehaviour<PlayerScript>();
    Node* body = script ? script->parts.gfx.Get() : nullptr;
    if (!body) return -1;
    for (size_t i = 0; i < script->gfxs.size(); ++i)
      if (script->gfxs[i].name == body->Name()) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Shopping, AFreshWalletBuysSkinTwoWithEveryCoinPlusOneVideo) {
  BootWith();
  EXPECT_EQ(Spawner().coins(), 500);
  EXPECT_EQ(Shop().purchasedSpinners, (std::vector<int>{0, 1}));
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 500");
  // The video must be ready before the flip, since the margin does not count without one.
  LetVideoLoad();

  // The two taps lead from skin 0 over the owned skin 1 to the locked skin 2.
  Tap("arrowRightRect");
  Tap("arrowRightRect");
  ASSERT_EQ(Shop().spawnedSpinner, 2);
  EXPECT_EQ(Text("buySpinnerCoinText"), "<sprite=0> 1,000");
  EXPECT_TRUE(VideoBadgeShown()) << "500 coins + a 500 margin reach 1,000 with a video";
  EXPECT_FALSE(PlayUsable());

  Tap("buySpinnerCoinO");
  ASSERT_EQ(popups.size(), 1u);
  // The fixture joins the question, the confirm label and the cancel label with bars. The 500 in
  // the question is the player's whole balance, not the price.
  EXPECT_EQ(popups[0],
            "Watch <color=blue><sprite=0></color> 1 Ad + <sprite=1> 500\n= Keep the spinner|Watch Ad|Cancel");
  EXPECT_EQ(Count("buy_spinner_coins_ad_popup"), 1);
  confirmPopup();
  ASSERT_TRUE(simulated.IsShowing());
  // The confirm action must take the coins when the reward comes and not when the video starts;
  // otherwise this early close would cost 500.
  Tap("videoCloseButton");  // too early: nothing changes
  EXPECT_EQ(SavedCoins(), 500);
  EXPECT_FALSE(Shop().Owns(2));

  // The closed video is used up, so another has to load. The caught confirm action is still stored
  // and can run again without a new popup.
  LetVideoLoad();
  confirmPopup();
  ASSERT_TRUE(simulated.IsShowing());
  simulated.WatchToEnd();
  game.Step(2);
  // The video covers what is missing: the price is 1,000, but just the 500 coins in the wallet are
  // taken, so the balance ends at 0 and not below.
  EXPECT_EQ(Spawner().coins(), 0);
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 0");
  EXPECT_EQ(SavedOwned(), R"(["0","1","2"])");
  EXPECT_EQ(SavedSkin(), 2);
  EXPECT_TRUE(PlayUsable());
  EXPECT_TRUE(Sent("spinner_skin", {{"level", "3"}, {"skins_count", "3"}}));
  EXPECT_EQ(Count("buy_spinner_coins_ad"), 1);
}

TEST_F(Shopping, ExactlyThePriceBuysWithCoinsAndEmptiesTheWallet) {
  // Tests the boundary: a balance equal to the price is enough, so neither a video nor a question
  // is needed.
  BootWith(1000);
  FlipTo(2);
  EXPECT_FALSE(VideoBadgeShown());
  Spawner().BuySpinner();
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 0");
  EXPECT_EQ(SavedOwned(), R"(["0","1","2"])");
  EXPECT_EQ(SavedSkin(), 2);
  auto names = Events();
  auto skin = std::find(names.begin(), names.end(), "spinner_skin");
  auto coins = std::find(names.begin(), names.end(), "buy_spinner_coins");
  ASSERT_NE(coins, names.end());
  // If the skin event were missing, `skin` would be the end of the list, which is not before
  // `coins`, so the check fails in that case too.
  EXPECT_LT(skin, coins) << "the skin is granted, then paid for";
  // The skin is owned by now and the wallet empty, so the press must neither charge nor log a
  // second purchase.
  Spawner().BuySpinner();  // a stray second press on an owned skin
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(Count("buy_spinner_coins"), 1);
}

TEST_F(Shopping, AShortfallBeyondTheMarginOpensTheCoinOffers) {
  BootWith(100);
  // With a video ready, the missing badge can only be due to the coins.
  LetVideoLoad();
  FlipTo(2);
  EXPECT_FALSE(VideoBadgeShown()) << "100 + 500 does not reach 1,000";
  Spawner().BuySpinner();
  EXPECT_EQ(coinOffersOpened, 1);
  EXPECT_EQ(Count("buy_spinner_no_coins"), 1);
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(SavedCoins(), 100);
}

// Without the fixture's stand-ins the shop opens the game's own popups, which it finds in the world.
TEST_F(Shopping, TheShopOpensTheScenesPopupsForItsQuestionAndItsCoinOffers) {
  BootWith(100);
  LetVideoLoad();
  // Cleared after the boot, which installs both hooks. A Reload would install them again.
  Shop().showPopup = nullptr;
  Shop().openCoinOffers = nullptr;
  ASSERT_NE(Popup::Instance(), nullptr);

  FlipTo(2);
  Spawner().BuySpinner();
  EXPECT_NE(Popup::Instance()->CurrentCoinOffers(), nullptr) << "100 + 500 does not reach 1,000";
  EXPECT_EQ(Count("buy_spinner_no_coins"), 1);

  Popup::HidePopups();
  game.Step();
  // Lifts the wallet from 100 to 500, so the same skin now gets the video question where it got
  // the coin offers before.
  Spawner().AddCoins(400);
  Spawner().BuySpinner();
  Node* question = Popup::Instance()->CurrentPanel();
  ASSERT_NE(question, nullptr) << "500 + 500 reach 1,000 with a video";
  EXPECT_EQ(Popup::Instance()->CurrentCoinOffers(), nullptr);
  const UiText* text = question->GetBehaviourInChildren<UiText>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, SpinnerCollection::KeepSpinnerOffer(500));
  EXPECT_EQ(Count("buy_spinner_coins_ad_popup"), 1);
  EXPECT_EQ(SavedCoins(), 500);
}

struct ReachCase {
  const char* name;
  bool videoReady;
  bool badge;  // the coin button pulses with the video badge: reachable with a video
};

class SkinReach : public Shopping, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SkinReach, TheMarginCountsOnlyWhenAVideoIsReady) {
  // Set before the boot, so the shop starts in this state. The wallet holds 500 and the price is
  // 1,000: the badge needs the 500 margin, and that needs the video.
  simulated.SetReady(GetParam().videoReady);
  BootWith();
  FlipTo(2);
  EXPECT_EQ(VideoBadgeShown(), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(Videos, SkinReach,
                         ::testing::Values(ReachCase{"VideoReady", true, true},
                                           ReachCase{"NoVideo", false, false}),
                         test::CaseName());

// One flip: the starting skin, the direction, and the skin that must be shown afterwards.
struct FlipCase {
  const char* name;
  int from;
  bool next;
  int to;
};

class SkinFlip : public Shopping, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SkinFlip, FlippingWrapsAroundThePriceList) {
  BootWith();
  const FlipCase& c = GetParam();
  // Writes the index alone and leaves the body as it was, so the body checked below must come from
  // the flip itself.
  Shop().spawnedSpinner = c.from;
  if (c.next) {
    Spawner().NextSpinner();
  } else {
    Spawner().PreviousSpinner();
  }
  EXPECT_EQ(Shop().spawnedSpinner, c.to);
  EXPECT_EQ(ShownBody(), c.to);
  EXPECT_EQ(Count("shop_button"), 1);
}

// With twelve skins the indexes run from 0 to 11: one past 11 is 0, and one before 0 is 11.
INSTANTIATE_TEST_SUITE_P(TwelveSkins, SkinFlip,
                         ::testing::Values(FlipCase{"NextFromLastWraps", 11, true, 0},
                                           FlipCase{"PreviousFromFirstWraps", 0, false, 11},
                                           FlipCase{"NextFromMiddle", 5, true, 6},
                                           FlipCase{"PreviousFromMiddle", 5, false, 4}),
                         test::CaseName());

TEST_F(Shopping, AFlippedOrTriedSkinIsNotKeptForTheNextMatch) {
  BootWith();
  LetVideoLoad();
  // Passes skin 1, which is owned and gets saved, then skins 2 and 3, which are locked and leave
  // the saved choice alone.
  FlipTo(3);
  EXPECT_EQ(SavedSkin(), 1) << "the last owned skin flipped past stays selected";
  EXPECT_FALSE(PlayUsable());
  Spawner().TrySpinner();
  simulated.WatchToEnd();
  game.Step(2);
  EXPECT_TRUE(PlayUsable()) << "the tried skin may play this match";
  EXPECT_EQ(Count("Try_spinner_skin_RV"), 1);
  EXPECT_EQ(SavedSkin(), 1);
  // The trial ends with the match: the new scene reads the saved skin 1 and forgets skin 3.
  Reload();
  EXPECT_EQ(Shop().spawnedSpinner, 1);
  EXPECT_EQ(ShownBody(), 1);
}

TEST_F(Shopping, TheWheelGrantingAnOwnedSkinChangesNothingButIsStillLogged) {
  BootWith();
  // Stands in for the wheel's pick with a skin that is already owned. The list must not gain a
  // duplicate, so the event still counts 2 skins.
  Shop().spawnedSpinner = 1;
  PlayersSpawner::BuySpinToWinSpinner();
  EXPECT_EQ(Shop().purchasedSpinners, (std::vector<int>{0, 1}));
  EXPECT_TRUE(Sent("spinner_skin", {{"level", "3"}, {"skins_count", "2"}}));
  // Repeated, because a single pick could be in range by luck.
  for (int i = 0; i < 20; ++i) {
    PlayersSpawner::SelectSpinForWinSpinner();
    EXPECT_GE(Shop().spawnedSpinner, 0);
    EXPECT_LT(Shop().spawnedSpinner, Shop().SkinCount());
  }
}

TEST_F(Shopping, TheLastMissingSkinFromTheWheelUnlocksAllSkins) {
  // Eleven of the twelve skins are owned and 11 is missing, so one grant completes the set.
  Store().SetString(K::Prefs::PurchsedSpinners, R"(["0","1","2","3","4","5","6","7","8","9","10"])");
  BootWith();
  // Makes sure the player really has twelve bodies; with another number, owning skins 0 to 11
  // would not mean owning them all.
  ASSERT_EQ(Spawner().playerSpawned->GetBehaviour<PlayerScript>()->NumGfx(), 12);
  Shop().spawnedSpinner = 11;
  PlayersSpawner::BuySpinToWinSpinner();
  EXPECT_EQ(Count("Unlocked_all_skins"), 1);
  EXPECT_TRUE(Sent("spinner_skin", {{"level", "3"}, {"skins_count", "12"}}));
}

TEST_F(Shopping, RememberedSkinComesBack) {
  BootWith();
  FlipTo(4);
  PlayersSpawner::RememberSpinner();
  // Moves away first, so coming back to 4 proves that the skin was remembered. Skin 4 is locked,
  // so remembering does not ask for ownership.
  FlipTo(7);
  PlayersSpawner::ChooseRememberedSpinner();
  EXPECT_EQ(Shop().spawnedSpinner, 4);
  EXPECT_EQ(ShownBody(), 4);
}

TEST_F(Shopping, ASavedSkinBeyondAShorterRemotePriceListShowsSkinZero) {
  // Five prices allow the skins 0 to 4, so the saved 9 falls outside. Flipping back from 0 then
  // wraps to 4, the end of the shorter list.
  Store().SetString(K::RemoteConfig::spinner_prices, R"(["100","500","1000","2000","5000"])");
  Store().SetInt(K::Prefs::SpinnerGFX, 9);
  BootWith();
  EXPECT_EQ(Shop().SkinCount(), 5);
  EXPECT_EQ(Shop().spawnedSpinner, 0);
  EXPECT_EQ(ShownBody(), 0);
  Spawner().PreviousSpinner();
  EXPECT_EQ(Shop().spawnedSpinner, 4);
}

TEST_F(Shopping, FreshRemotePricesThatEndBeforeTheShownSkinShowSkinZero) {
  // Skin 9 is owned and in range at the boot, so it is shown properly until the list shrinks under
  // it.
  Store().SetString(K::Prefs::PurchsedSpinners, R"(["0","1","9"])");
  Store().SetInt(K::Prefs::SpinnerGFX, 9);
  BootWith();
  ASSERT_EQ(Shop().spawnedSpinner, 9);
  // Storing the prices does not touch the running shop; the next call makes it read them.
  Store().SetString(K::RemoteConfig::spinner_prices, R"(["100","500","1000"])");
  Spawner().SetRemote();  // as the data-fetched listener does
  EXPECT_EQ(Shop().spawnedSpinner, 0);
  EXPECT_EQ(ShownBody(), 0);
  // The shown skin is now 0, which is owned, so the purchase does nothing and the 500 coins
  // remain.
  Spawner().BuySpinner();  // nothing to index out of range
  EXPECT_EQ(SavedCoins(), 500);
}

TEST_F(Shopping, BadRemotePriceListsFallBackToTheBuiltInOnes) {
  // One bad entry refuses the whole list, the valid 100 included, which leaves the twelve built-in
  // prices. The margin list has three entries, so index 2 gives 500 and index 5 lies beyond its
  // end.
  Store().SetString(K::RemoteConfig::spinner_prices, R"(["100","-500"])");
  Store().SetString(K::RemoteConfig::ad_margin, R"(["0","0","500"])");
  BootWith();
  EXPECT_EQ(Shop().SkinCount(), 12) << "a negative price is refused";
  EXPECT_EQ(Shop().Margin(2), 500);
  EXPECT_EQ(Shop().Margin(5), 0) << "a margin list shorter than the prices covers nothing";
}

TEST_F(Shopping, ANegativeSavedWalletStartsAtZero) {
  // The debt is dropped and not carried along: the gain of 7 ends at 7, not at -33.
  BootWith(-40);
  EXPECT_EQ(Spawner().coins(), 0);
  PlayersSpawner::AddCoins(7);
  EXPECT_EQ(SavedCoins(), 7);
}

}  // namespace
}  // namespace sf
