// The popups: one panel open at a time, what each of a panel's controls does
// and what runs when, and presses on a panel kept away from the spinner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"
#include "game/screens/Popup.h"
#include "tests/game/screens2/ScreensScene.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

/// The coin offers build their own screen; a panel of the usual shape stands in for it.
Prefab CoinOffersStandIn() {
  // Borrows the message panel's build under the name Openers() expects, which gives it the full
  // background button that TapBackground() needs.
  return Prefab{"buyCoins", [](Node& root) { MakeMessagePopupPrefab().build(root); }};
}

// One way to open a panel, so that tests can run through all kinds alike. Kinds without a callback
// leave answers alone.
struct Opener {
  const char* what;
  const char* panel;  // the name of the panel it opens
  std::function<void(int& answers)> open;
};

const std::vector<Opener>& Openers() {
  static const std::vector<Opener> openers{
      {"message", "popup", [](int&) { Popup::Show("Not enough coins"); }},
      {"question", "callbackPopup",
       [](int& answers) {
         // The callback keeps a reference to the caller's counter, so the counter must outlive the
         // open panel.
         Popup::Show("Watch a video for this skin?", "Watch Ad", "Cancel", [&answers] { ++answers; });
       }},
      {"loading", "loader", [](int&) { Popup::Load("Loading..."); }},
      {"consent", "gdprPopup", [](int& answers) { Popup::GDPR([&answers](bool) { ++answers; }); }},
      {"coin offers", "buyCoins", [](int&) { Popup::Coins(); }},
  };
  return openers;
}

class Popups : public ScreensScene {
 protected:
  void SetUp() override {
    Boot();
    // Only possible after Boot(): popup is null until the scene is built, and each new build makes
    // another popup with its own templates.
    popup->buyCoinsPrefab = CoinOffersStandIn();
  }
  Popup& ThePopup() { return *Popup::Instance(); }
  // Gives an empty string when nothing is open, which matches no panel name.
  std::string OpenName() {
    Node* open = ThePopup().CurrentPanel();
    return open ? open->Name() : "";
  }
  /// Panels under the layer (its first child is the popup's own node), closing ones left out.
  int PanelCount() {
    int count = 0;
    Node& layer = *ThePopup().canvas;
    for (size_t i = 1; i < layer.ChildCount(); ++i) count += layer.GetChild(i)->IsDestroying() ? 0 : 1;
    return count;
  }
  /// Taps the dimmed background where the dialog box does not cover it: just below its top edge.
  void TapBackground() {
    Node* panel = ThePopup().CurrentPanel();
    ASSERT_NE(panel, nullptr);
    UiRect screen = Describe(*panel).screenRect;
    // With y growing upwards, a panel over the 540 x 960 screen gives (270, 950).
    Vec2 point{screen.Center().x, screen.y + screen.height - 10};
    ASSERT_EQ(UiRaycaster::Raycast(GetWorld(), point).handler, panel->GetBehaviour<Button>())
        << "the point is on the background";
    TapAt(point);
  }
};

// Takes every ordered pair, a kind followed by itself included: 5 x 5 = 25 rounds. Each round must
// end with an empty layer, because the next one counts panels again.
TEST_F(Popups, OpeningAPanelClosesTheOneOpenWithoutRunningIt) {
  for (const Opener& first : Openers()) {
    for (const Opener& second : Openers()) {
      SCOPED_TRACE(std::string(first.what) + " then " + second.what);
      int answers = 0;
      first.open(answers);
      Step();
      ASSERT_EQ(OpenName(), first.panel);
      second.open(answers);
      // Checked before any frame runs: the current panel changes within the call itself. The count
      // and visibility are left until after a Step().
      EXPECT_EQ(OpenName(), second.panel) << "the last one opened is the open one";
      Step();
      EXPECT_EQ(PanelCount(), 1);
      EXPECT_TRUE(Shown(second.panel));
      // The coin offers pointer must be set for that panel alone, and must be cleared when another
      // kind replaces it.
      EXPECT_EQ(ThePopup().CurrentCoinOffers() != nullptr, std::string(second.panel) == "buyCoins");
      EXPECT_EQ(answers, 0) << "the closed panel ran nothing";
      // Closes the second panel while answers still exists, since a question or consent panel
      // refers to it.
      Popup::HidePopups();
      Step();
      EXPECT_EQ(PanelCount(), 0);
      EXPECT_EQ(ThePopup().CurrentPanel(), nullptr);
      EXPECT_EQ(ThePopup().CurrentCoinOffers(), nullptr);
    }
  }
}

// One control of one panel. The opener is matched by the text in Opener::what.
struct ControlCase {
  const char* name;
  const char* opener;
  const char* control;  // "background" or an element name
  int answers;          // times the panel's callback ran
};

class PanelControls : public Popups, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PanelControls, EveryControlClosesItsPanelAndOnlyConfirmRunsTheCallback) {
  const ControlCase& c = GetParam();
  int answers = 0;
  // Set from inside the callback, because after the tap the panel is closed in either order and
  // the order could no longer be told.
  bool closedWhenRun = false;
  // The question is opened here rather than through Openers(), whose callback only counts and
  // cannot record whether the panel was already closed.
  if (std::string(c.opener) == "question") {
    Popup::Show("Watch a video for this skin?", "Watch Ad", "Cancel", [&] {
      ++answers;
      closedWhenRun = ThePopup().CurrentPanel() == nullptr;
    });
  } else {
    for (const Opener& o : Openers()) {
      // A name that matches no opener opens nothing, and the assertion after the Step() then stops
      // the case.
      if (std::string(o.what) == c.opener) o.open(answers);
    }
  }
  Step();
  ASSERT_NE(ThePopup().CurrentPanel(), nullptr);
  if (std::string(c.control) == "background") {
    TapBackground();
  } else {
    Tap(c.control);
  }
  // Tap() has already run one frame, so the current panel must be null by now; the next frame is
  // for the layer's children.
  EXPECT_EQ(ThePopup().CurrentPanel(), nullptr) << "closed at once";
  Step();
  EXPECT_EQ(PanelCount(), 0) << "and gone";
  EXPECT_EQ(answers, c.answers);
  if (c.answers > 0) {
    EXPECT_TRUE(closedWhenRun) << "the panel closes before the callback runs";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelControls,
                         ::testing::Values(ControlCase{"MessageClose", "message", "closeButton", 0},
                                           ControlCase{"MessageBackground", "message", "background", 0},
                                           ControlCase{"QuestionCancel", "question", "cancelButton", 0},
                                           ControlCase{"QuestionBackground", "question", "background", 0},
                                           ControlCase{"QuestionConfirm", "question", "confirmButton", 1},
                                           ControlCase{"LoadingBackground", "loading", "background", 0},
                                           ControlCase{"CoinOffersBackground", "coin offers", "background",
                                                       0}),
                         CaseName());

// The callback is optional: confirming with null must skip the call and still close the panel.
TEST_F(Popups, ConfirmingAQuestionWithoutACallbackJustClosesIt) {
  Popup::Show("Watch a video for this skin?", "Watch Ad", "Cancel", nullptr);
  Step();
  Tap("confirmButton");
  Step();
  EXPECT_EQ(PanelCount(), 0);
}

TEST_F(Popups, TextsGoWhereTheTemplateKeepsThemAndTheButtonLabelsStayTheTemplates) {
  Popup::Show("Not enough coins");
  Step();
  EXPECT_EQ(TextOf("popupText"), "Not enough coins");
  // The labels passed here differ from the template's on purpose. With "Watch Ad" and "Cancel" the
  // test could not tell which source the buttons use.
  Popup::Show("Watch a video for this skin?", "Yes please", "No thanks", [] {});
  Step();
  EXPECT_EQ(TextOf("callbackText"), "Watch a video for this skin?");
  EXPECT_EQ(TextOf("confirmButton"), " Watch Ad") << "the video sign, then the template's label";
  EXPECT_EQ(TextOf("cancelButton"), "Cancel");
  Popup::Load("Loading...");
  Step();
  EXPECT_EQ(TextOf("loaderText"), "Loading...");
}

TEST_F(Popups, APanelCoversTheWholeCanvasWhateverTheTemplateSays) {
  // Builds a normal message panel, then spoils its root with fixed anchors, a small size and a
  // scale of 2. Opening has to undo all of it: the rect must be the full 540 x 960 and the scale
  // 1.
  ThePopup().popupPrefab = Prefab{"popup", [](Node& root) {
                                    MakeMessagePopupPrefab().build(root);
                                    auto* rect = root.GetBehaviour<RectTransform>();
                                    rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {10, 10});
                                    root.SetLocalScale({2, 2, 2});
                                  }};
  Popup::Show("Not enough coins");
  Step();
  UiSnapshot s = Describe(*ThePopup().CurrentPanel());
  EXPECT_EQ(s.screenRect, (UiRect{0, 0, 540, 960}));
  EXPECT_EQ(s.scale, (Vec2{1, 1}));
}

TEST_F(Popups, APressOnTheDialogBoxNeitherClosesItNorReachesTheGame) {
  Popup::Show("Not enough coins");
  Step();
  // The box lies over the background button, so a press at its centre must raise the flag without
  // clicking what is behind it.
  PressOn("box");
  EXPECT_TRUE(UiPress::buttonPressed) << "the joystick leaves this press alone";
  Release();
  EXPECT_FALSE(UiPress::buttonPressed);
  EXPECT_EQ(OpenName(), "popup");
}

TEST_F(Popups, APanelClosedUnderAHeldPressLeavesNoPressBehind) {
  Popup::Show("Not enough coins");
  Step();
  PressOn("closeButton");
  ASSERT_TRUE(UiPress::buttonPressed);
  // The pressed button goes away before its release arrives. The flag is shared by the whole game,
  // so it must be cleared as the panel goes; left set, it would keep the joystick ignoring
  // presses.
  Popup::Load("Loading...");  // the message closes while the finger is still down
  Step();
  EXPECT_FALSE(UiPress::buttonPressed);
  Release();
  EXPECT_EQ(OpenName(), "loader") << "the release clicked nothing";
}

TEST_F(Popups, APanelWithoutATemplateSaysSoAndShowsNothing) {
  // Has to exist before the failing call to catch its line.
  LogCapture log;
  Popup::Show("Not enough coins");
  // An empty Prefab plays the missing template. A message is opened first to show that the old
  // panel closes even when the new one cannot be made.
  ThePopup().loaderPrefab = Prefab{};
  Popup::Load("Loading...");
  Step();
  EXPECT_EQ(PanelCount(), 0) << "the message closed first, as any opening does";
  EXPECT_TRUE(log.Contains("has no template"));
}

}  // namespace
}  // namespace sf::test
