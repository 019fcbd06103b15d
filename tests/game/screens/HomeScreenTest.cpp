// The home screen: the price on the buy button ("FREE", digit groups), which
// buy button pulses and when play is locked, the skin arrows on missions 1
// and 2 with the one-time hint, the controls going to the skin shop, the
// player's name, the settings switches, the free-coins button and the coin
// counter, and presses on controls that never steer the spinner.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/combat/Blinker.h"
#include "game/combat/Joystick.h"
#include "game/match/Sound.h"
#include "game/match/UiPress.h"
#include "tests/game/screens/ScreensFixture.h"

namespace sf::test {
namespace {

class HomeScreen : public ScreensFixture {
 protected:
  // The switch is static and outlives the game of one test, so a test that turned sound off would
  // leave the next one silent.
  void TearDown() override { Sound::soundOn = true; }
  // Needs all three: the handle still points to a blinker, the blinker is enabled, and it has been
  // told to start. An empty handle counts as not pulsing.
  bool Pulsing(const Handle<Blinker>& b) { return b && b->Enabled() && b->start; }
  bool PlayUsable() { return Look("playButton").interactable; }
  /// The next launch of the scene (the fakes still stand in for the real services).
  void Reload() {
    // The store and the fakes are kept, so what differs after this comes from saved values alone.
    // The two steps give the new scene its first frames before a test looks at it.
    game.GetWorld().Scenes().LoadScene(Scenes::Game);
    game.Step();
    game.Step();
  }
};

// --- buying a locked skin ---------------------------------------------------------------

struct PriceCase {
  int price;
  const char* shown;
};

class PriceLabels : public HomeScreen, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceLabels, ThePriceShowsWithTheCoinIconGroupedOrFree) {
  Boot();
  // Only the price varies. The 500 coins and the pulse flag are fixed, as the label does not
  // depend on them.
  UIManager::ShowSpinnerPurchaseButtons(GetParam().price, 500, true);
  EXPECT_EQ(Text("buySpinnerCoinText"), GetParam().shown);
}

// 0 gives the word instead of a number, 999 is the largest price without a comma, and a million
// needs two of them.
INSTANTIATE_TEST_SUITE_P(Prices, PriceLabels,
                         ::testing::Values(PriceCase{0, "<sprite=0> FREE"},
                                           PriceCase{12500, "<sprite=0> 12,500"},
                                           PriceCase{999, "<sprite=0> 999"},
                                           PriceCase{1000000, "<sprite=0> 1,000,000"}));

// One state of the wallet and the video, then what both buy buttons should do. The name is also
// used in the game-over tests; the unnamed namespace keeps the two types apart.
struct OfferCase {
  const char* what;
  bool videoReady;
  int price, coins;
  bool blinkCoins;
  bool tryUsable, tryPulses, coinPulses, videoBadge;
};

class PurchaseOffers : public HomeScreen, public ::testing::WithParamInterface<OfferCase> {};

// The caller decides whether the coin button should pulse and passes that in; the screen works out
// the rest from the price, the coins and the video.
TEST_P(PurchaseOffers, TheButtonThatGetsTheSkinPulsesAndPlayWaits) {
  const OfferCase& c = GetParam();
  Boot();
  videos->ready = c.videoReady;
  // Called after the video state is set, because the try button's state depends on it.
  UIManager::ShowSpinnerPurchaseButtons(c.price, c.coins, c.blinkCoins);
  game.Step();
  EXPECT_FALSE(PlayUsable()) << c.what << ": a locked skin cannot be played";
  EXPECT_TRUE(Shown("buySpinnerCoinO")) << c.what;
  EXPECT_TRUE(Shown("buySpinnerAdO")) << c.what;
  EXPECT_EQ(Look("buySpinnerAdO").interactable, c.tryUsable) << c.what;
  EXPECT_EQ(Pulsing(Ui().buySpinnerAdBlink), c.tryPulses) << c.what;
  EXPECT_EQ(Pulsing(Ui().buySpinnerCoinBlink), c.coinPulses) << c.what;
  EXPECT_EQ(Shown("Ad"), c.videoBadge) << c.what;

  // Hiding must undo all of it: play is usable again, both buttons leave and the pulse stops, or
  // the player would stay locked out after getting the skin.
  UIManager::HideSpinnerPurchaseButtons();
  game.Step();
  EXPECT_TRUE(PlayUsable()) << c.what;
  EXPECT_FALSE(Shown("buySpinnerCoinO")) << c.what;
  EXPECT_FALSE(Shown("buySpinnerAdO")) << c.what;
  EXPECT_FALSE(Pulsing(Ui().buySpinnerCoinBlink)) << c.what;
}

// The try button is usable whenever a video is ready, but pulses only if the coin button does not.
// The badge needs a ready video, a pulsing coin button and too few coins: 600 against 1000 shows
// it, 1000 against 1000 does not.
INSTANTIATE_TEST_SUITE_P(
    Offers, PurchaseOffers,
    ::testing::Values(
        OfferCase{"out of reach, video ready", true, 1000, 100, false, true, true, false, false},
        OfferCase{"affordable, video ready", true, 1000, 1000, true, true, false, true, false},
        OfferCase{"a video tops the wallet up", true, 1000, 600, true, true, false, true, true},
        OfferCase{"out of reach, no video", false, 1000, 100, false, false, false, false, false},
        OfferCase{"affordable, no video", false, 1000, 1000, true, false, false, true, false}));

TEST_F(HomeScreen, TheArrowsAndBuyButtonsGoToTheSkinShop) {
  // Mission 3 has the arrows without the one-time hint of mission 2.
  Boot(3);
  Tap("arrowRightRect");
  Tap("arrowLeftRect");
  // The two buy buttons are on screen only while a locked skin is offered, so the offer is opened
  // before they are tapped.
  UIManager::ShowSpinnerPurchaseButtons(1000, 1000, true);
  Tap("buySpinnerCoinO");
  Tap("buySpinnerAdO");
  // The fake shop lists its calls in order, so this also shows that each button reached its own
  // action and none fired twice.
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"Next", "Previous", "Buy", "Try"}));
}

// --- the skin arrows ---------------------------------------------------------------------

TEST_F(HomeScreen, OnTheFirstMissionThereAreNoArrows) {
  Boot(1);
  EXPECT_FALSE(Shown("arrowLeftRect"));
  EXPECT_FALSE(Shown("arrowRightRect"));
  EXPECT_FALSE(Shown("changeSpinnerText"));
}

TEST_F(HomeScreen, OnTheSecondMissionTheHintShowsOncePerInstallation) {
  Boot(2);
  EXPECT_TRUE(Look("arrowLeftRect").onScreen);
  EXPECT_TRUE(Look("changeSpinnerText").onScreen);
  EXPECT_TRUE(Pulsing(Ui().arrowRightRect->GetNode().GetBehaviour<Blinker>()));
  // Saved as soon as the hint is shown, without waiting for a press, so a player who quits at once
  // does not get it again.
  EXPECT_EQ(Store().GetInt(K::Prefs::TapToChangeShown, 0), 1);

  Reload();  // the next launch of the game scene, still on mission 2
  // The arrows stay on mission 2; just the text and the pulse are used up by the first showing.
  EXPECT_TRUE(Look("arrowRightRect").onScreen);
  EXPECT_FALSE(Shown("changeSpinnerText")) << "never again";
  EXPECT_FALSE(Pulsing(Ui().arrowRightRect->GetNode().GetBehaviour<Blinker>()));
}

TEST_F(HomeScreen, PressingPlayEndsTheHintAndTheArrowsPulse) {
  Boot(2);
  Tap("playButton");
  EXPECT_FALSE(Shown("changeSpinnerText"));
  // The pulse changes the arrow's size, so stopping it midway must also put the scale back to 1.
  EXPECT_EQ(Ui().arrowRightRect->Scale(), (Vec2{1, 1}));
  EXPECT_FALSE(Pulsing(Ui().arrowRightRect->GetNode().GetBehaviour<Blinker>()));
  // Half a second later the controls are removed from the scene and not merely hidden, which is
  // why Exists is asked here.
  game.RunFor(0.5);
  EXPECT_FALSE(Exists("arrowRightRect")) << "the home screen leaves with play";
  EXPECT_FALSE(Exists("playButton"));
}

// --- the name -------------------------------------------------------------------------------

TEST_F(HomeScreen, TheNameIsEditedInPlaceSavedAsTypedAndShownAsTyped) {
  Boot();
  EXPECT_EQ(Look("nameText").text, "Player");
  Tap("nameText");
  // One Backspace for each letter of "Player", which empties the field before the new name is
  // typed.
  for (int i = 0; i < 6; ++i) game.Script().KeyPress(Key::Backspace);
  game.Script().Text("Zoë <b>");
  game.Script().KeyPress(Key::Return);
  // The scripted keys are played out over several frames, and the name is saved once Return has
  // arrived.
  game.Step(10);
  EXPECT_EQ(Store().GetString(K::Prefs::Name, ""), "Zoë <b>");
  EXPECT_EQ(Look("nameText").text, "Zoë <b>") << "markup in a name shows as typed";
  // One event for the whole edit, not one for each key.
  EXPECT_EQ(Events(), (std::vector<std::string>{K::Analytics::name_change}));
}

TEST_F(HomeScreen, ALongNameIsKeptToTheFieldsLimit) {
  Boot();
  Tap("nameText");
  game.Script().Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  game.Script().KeyPress(Key::Return);
  game.Step(6);
  std::string saved = Store().GetString(K::Prefs::Name, "");
  // The field holds 16 characters. "Player" takes 6 of them, so the first 10 letters typed fit and
  // everything from K on is dropped.
  EXPECT_EQ(saved, std::string("Player") + "ABCDEFGHIJ");
}

TEST_F(HomeScreen, ADamagedSavedNameShowsCutDownAndStaysSavedUntilEdited) {
  // A control character, a byte that can never occur in UTF-8, and 40 more letters: too long as
  // well as unreadable.
  std::string damaged = std::string("Bad\x01Name\xff") + std::string(40, 'x');
  Store().SetString(K::Prefs::Name, damaged);
  Boot();
  std::string shown = Look("nameText").text;
  // rfind from position 0 can match only at the start, so this asks whether the shown name begins
  // with "BadName", both bad bytes having been dropped.
  EXPECT_EQ(shown.rfind("BadName", 0), 0u) << shown;
  EXPECT_LE(shown.size(), 16u);
  EXPECT_EQ(Store().GetString(K::Prefs::Name, ""), damaged) << "saved data is not rewritten by showing it";
}

// --- settings and statistics ------------------------------------------------------------------

TEST_F(HomeScreen, TheSettingsSwitchesFlipSaveReportAndShowTheirState) {
  Boot();
  Tap("settingsButton");
  ASSERT_TRUE(Look("settingsPanel").visibleInHierarchy);
  // Nothing has been saved yet, so all three switches start as on.
  EXPECT_EQ(Ui().vibrateImage->sprite, Ui().vibrateOn);
  EXPECT_EQ(Ui().soundImage->sprite, Ui().soundOn);
  EXPECT_EQ(Ui().musicImage->sprite, Ui().musicOn);

  Tap("vibrateButton");
  // The fallback of -1 tells a saved 0 from nothing saved at all. The next check makes sure the
  // running game follows the switch too, not just the store.
  EXPECT_EQ(Store().GetInt(K::Prefs::Vibrate, -1), 0);
  EXPECT_FALSE(game.GetWorld().Find<Haptics>()->IsEnabled());
  EXPECT_EQ(Ui().vibrateImage->sprite, Ui().vibrateOff);
  Tap("soundButton");
  EXPECT_EQ(Store().GetInt(K::Prefs::Sound, -1), 0);
  EXPECT_FALSE(Sound::soundOn);
  EXPECT_EQ(Ui().soundImage->sprite, Ui().soundOff);
  Tap("soundButton");
  Tap("vibrateButton");
  EXPECT_EQ(Store().GetInt(K::Prefs::Sound, -1), 1);
  EXPECT_EQ(Store().GetInt(K::Prefs::Vibrate, -1), 1);
  // The events come in the order of the taps: vibration off, sound off, sound on, vibration on.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{K::Analytics::Vibration_disabled, K::Analytics::sound_disabled,
                                      K::Analytics::Sound_enabled, K::Analytics::Vibration_enabled}));

  Tap("closeSettingsButton");
  EXPECT_FALSE(Shown("settingsPanel"));
}

TEST_F(HomeScreen, TheIconsShowTheSavedSwitchesAtStart) {
  // Saved before Boot, as the icons take their first state from the store. Sound is left unsaved
  // to show that it falls back to on.
  Store().SetInt(K::Prefs::Vibrate, 0);
  Store().SetInt(K::Prefs::Music, 0);
  Boot();
  EXPECT_EQ(Ui().vibrateImage->sprite, Ui().vibrateOff);
  EXPECT_EQ(Ui().soundImage->sprite, Ui().soundOn);
  EXPECT_EQ(Ui().musicImage->sprite, Ui().musicOff);
  // Booting with music saved as off turns this static off, and TearDown restores only the sound
  // switch.
  Sound::musicOn = true;
}

TEST_F(HomeScreen, AnOpenPanelTakesThePressesMeantForTheScreenBeneath) {
  Boot();
  Tap("settingsButton");
  UiSnapshot play = Look("playButton");
  EXPECT_FALSE(play.reachableAtCenter) << "the panel's dimmer covers the play button";
  // Pressed at the play button's own place on the screen, so a dimmer that let presses through
  // would start the match.
  game.Script().Press(play.screenCenter).Release();
  game.Step(4);
  EXPECT_EQ(GameManager::GetGameState(), GameState::Idle);
}

TEST_F(HomeScreen, TheStatisticsPanelAnimatesItsStreaksWhenOpened) {
  Boot();
  int animated = 0;
  // Counts the calls in place of the real animation; the count must be 1 after a single opening.
  Ui().animateLeaderboard = [&animated] { ++animated; };
  Tap("leaderboardButton");
  EXPECT_TRUE(Look("leaderboardPanel").visibleInHierarchy);
  EXPECT_EQ(animated, 1);
  Tap("closeLeaderboardButton");
  EXPECT_FALSE(Shown("leaderboardPanel"));
}

// --- coins ---------------------------------------------------------------------------------------

TEST_F(HomeScreen, TheFreeCoinsButtonIsUsableExactlyWhileAVideoIsReady) {
  Boot();
  videos->ready = false;
  // The scene is loaded again so that the button has to find out for itself, at its start, that no
  // video is ready.
  Reload();
  EXPECT_FALSE(Look("addCoinByAdButton").interactable);
  // Besides setting the flag, this tells the listeners, so the button turns usable with no frame
  // in between.
  videos->BecomeReady();
  EXPECT_TRUE(Look("addCoinByAdButton").interactable);

  Tap("addCoinByAdButton");
  ASSERT_EQ(ads->shown, 1);
  // Set before the video finishes, because the button takes its state anew at that point and must
  // then go dead.
  videos->ready = false;  // the next video is not loaded yet
  ads->Finish(true);
  EXPECT_EQ(rewards->credits, (std::vector<int>{100}));
  EXPECT_EQ(Events(), (std::vector<std::string>{K::Analytics::RV_HomeScreen_GetMoreCoins}));
  EXPECT_FALSE(Look("addCoinByAdButton").interactable);
}

TEST_F(HomeScreen, AFreeCoinsVideoClosedEarlyPaysNothing) {
  Boot();
  Tap("addCoinByAdButton");
  ads->Finish(false);
  EXPECT_TRUE(rewards->credits.empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(HomeScreen, TheCounterShowsTheWalletGroupedAndCountsUpToANewBalance) {
  Store().SetInt(K::Prefs::Coins, 12500);
  Boot();
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 12,500");
  // The first number is the balance before the gain and the second the gain itself.
  UIManager::AddCoins(12500, 7);
  EXPECT_TRUE(Shown("addCoinsRectT"));
  EXPECT_EQ(Text("addCoinsText"), "+ <sprite=0> 7");
  game.RunFor(0.5);
  // The step is a whole-number division, 7 / 20 = 0, so the counter stands still until the end.
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 12,500") << "7 coins in 20 steps: each step adds 0";
  game.RunFor(0.6);
  // The last step sets the exact balance. Without it a gain smaller than 20 would never show, and
  // larger ones would lose their remainder.
  EXPECT_EQ(Text("coinsText"), "<sprite=0> 12,507") << "the count ends on the exact balance";
  game.RunFor(1.0);
  EXPECT_FALSE(Shown("addCoinsRectT")) << "the pop-up hides itself";
}

TEST_F(HomeScreen, TheCoinShopButtonReportsAndOpensTheOffers) {
  Boot();
  int opened = 0;
  // Takes the place of the real offers panel, so the test sees only that the button asked for it,
  // once.
  Ui().openCoinOffers = [&opened] { ++opened; };
  Tap("coinShopButton");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{K::Analytics::shop_coins}));
}

// --- presses on controls never steer ------------------------------------------------------------

class PressOnControl : public HomeScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(PressOnControl, IsNotAGameTouch) {
  // Mission 3, because the list of controls includes a skin arrow and mission 1 has none.
  Boot(3);
  Joystick* stick = Joystick::Instance();
  ASSERT_NE(stick, nullptr);
  UiSnapshot s = Look(GetParam());
  // If something covered the control, the press would land elsewhere and the test would prove
  // nothing about it.
  ASSERT_TRUE(s.reachableAtCenter);
  // The finger also moves a little, 6 by 4 in all, since a real press is seldom still and the
  // movement must not reach the joystick either.
  game.Script().Press(s.screenCenter).MoveTo(s.screenCenter + Vec2{3, 2}).MoveTo(s.screenCenter + Vec2{6, 4});
  game.Step(3);
  // Checked while the finger is still down, as the flag lasts only as long as the press.
  EXPECT_TRUE(UiPress::buttonPressed) << "held on " << GetParam();
  EXPECT_FALSE(stick->isPressed) << "the joystick did not take the press on " << GetParam();
  game.Script().Release();
  game.Step(2);
  EXPECT_FALSE(UiPress::buttonPressed) << "the flag drops with the press";
}

INSTANTIATE_TEST_SUITE_P(Controls, PressOnControl,
                         ::testing::Values("playButton", "arrowRightRect", "settingsButton", "nameText",
                                           "addCoinByAdButton", "coinShopButton"));

TEST_F(HomeScreen, APressAwayFromTheControlsIsAGameTouch) {
  Boot(3);
  Vec2 screen = game.GetApp().GetInput().ScreenSize();
  // Below the middle of the screen, where no control lies, then a twentieth of the width to the
  // right. This is the counterpart to the tests above: it shows that the joystick does take a
  // press that no control claims.
  game.Script().Press({screen.x * 0.5f, screen.y * 0.4f}).MoveTo({screen.x * 0.55f, screen.y * 0.4f});
  game.Step(2);
  EXPECT_FALSE(UiPress::buttonPressed);
  EXPECT_TRUE(Joystick::Instance()->isPressed);
  // Lifts the finger so that the test does not end with a press still held.
  game.Script().Release();
  game.Step();
}

}  // namespace
}  // namespace sf::test
