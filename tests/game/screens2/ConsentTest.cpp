// The consent dialog: asked at every start of the game scene until the player
// answers; a tap on the background answers nothing; an answer is saved, passed
// to the ads and to analytics, and the dialog never comes back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"
#include "game/screens/Popup.h"
#include "tests/game/screens2/ScreensScene.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// Starts the scene as a new player would see it, with the consent dialog open once SetUp() is
// done. The fakes in ads and analytics record what is passed on.
class Consent : public ScreensScene {
 protected:
  void SetUp() override {
    // Must come before Boot(): the ScreensApp constructor has saved a 1, and whether to ask is
    // settled as the scene starts.
    Store().SetInt(K::Prefs::gdpr, K::Prefs::gdpr.fallback);  // never answered
    Boot();
  }
  // With no answer saved this gives the key's fallback, which the first test expects to be -1,
  // distinct from 0 (declined) and 1 (accepted).
  int SavedAnswer() { return Store().GetInt(K::Prefs::gdpr, K::Prefs::gdpr.fallback); }
  void TapBackground() {
    const Node* dialog = Ui("gdprPopup");
    ASSERT_NE(dialog, nullptr);
    UiRect screen = Describe(*dialog).screenRect;
    // The panel's rect is the dimmed background, with y growing upwards. Over the full 540 x 960
    // screen the point is (270, 10).
    Vec2 point{screen.Center().x, screen.y + 10};  // below the box
    ASSERT_EQ(UiRaycaster::Raycast(GetWorld(), point).handler, dialog->GetBehaviour<Button>());
    TapAt(point);
  }
};

TEST_F(Consent, ABackgroundTapClosesTheDialogWithoutAnAnswerSoTheNextStartAsksAgain) {
  ASSERT_TRUE(Shown("gdprPopup")) << "asked as the scene starts";
  TapBackground();
  Step();
  EXPECT_FALSE(Shown("gdprPopup"));
  EXPECT_EQ(SavedAnswer(), -1);
  EXPECT_TRUE(ads->consent.empty());
  EXPECT_TRUE(analytics->consent.empty());

  Reload();
  EXPECT_TRUE(Shown("gdprPopup")) << "the next game scene asks again";
}

struct AnswerCase {
  const char* name;
  const char* button;
  int saved;
  bool accepted;
};

class ConsentAnswers : public Consent, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswers, AnAnswerIsSavedPassedOnAndNeverAskedAgain) {
  const AnswerCase& c = GetParam();
  ASSERT_TRUE(Shown("gdprPopup"));
  Tap(c.button);
  Step();
  EXPECT_FALSE(Shown("gdprPopup"));
  EXPECT_EQ(SavedAnswer(), c.saved);
  // Comparing whole vectors checks the number of calls as well as the value: accepting must leave
  // exactly {true}, declining exactly {false}.
  EXPECT_EQ(ads->consent, std::vector<bool>{c.accepted});
  EXPECT_EQ(analytics->consent, std::vector<bool>{c.accepted});

  // Two further starts, so the saved answer has to keep the dialog away each time. A 0 must count
  // as an answer too, not as unanswered.
  Reload();
  Reload();
  EXPECT_FALSE(Shown("gdprPopup"));
  EXPECT_EQ(Popup::Instance()->CurrentPanel(), nullptr);
  EXPECT_EQ(ads->consent.size(), 1u) << "answered once";
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentAnswers,
                         ::testing::Values(AnswerCase{"Accept", "acceptButton", 1, true},
                                           AnswerCase{"Decline", "declineButton", 0, false}),
                         CaseName());

// The press and its release together make the click, so the flag must rise while the finger is
// down and fall again although the answer closes the dialog.
TEST_F(Consent, PressesOnTheDialogNeverSteerTheSpinner) {
  PressOn("acceptButton");
  EXPECT_TRUE(UiPress::buttonPressed);
  Release();
  EXPECT_FALSE(UiPress::buttonPressed);
  EXPECT_EQ(SavedAnswer(), 1) << "and the press answered";
}

}  // namespace
}  // namespace sf::test
