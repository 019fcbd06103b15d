// Every screen fits: the real screens, at the values a player reaches (from a
// fresh start to the largest balance, the longest name and the longest
// timers) and at the window shapes the game runs in, toured as a player goes
// through them; at each stop the layout check may find no text that
// overflows its box, wraps or runs into another text, and no control off
// screen or covered. Texts that are cut short are allowed only where the
// text has no bound (names).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/screens/VideoOverlay.h"
#include "engine/ui/UiLayoutCheck.h"
#include "game/match/K.h"
#include "game/screens/Popup.h"
#include "game/screens/SpinForWin.h"
#include "game/screens/SpinForWinManager.h"
#include "game/services/SimulatedAdNetwork.h"
#include "tests/game/screens/ScreensFixture.h"

namespace sf::test {
namespace {

struct Shape {
  const char* name;
  Vec2 size;
};

/// Values that change what the screens show.
struct Values {
  const char* name;
  int coins;
  int reward;  ///< the match reward, the skin price and the coin gain shown
  std::string playerName;
  bool wheelLocked;  ///< the prize wheel's countdown runs (its longest text)
  int loseStreak;    ///< before the loss: odd makes it offer the level skip
};

/// Portrait phones from 9:21 to 3:4, a square window and landscape windows up to 21:9.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{{"phone 9:21", {540, 1260}},  {"phone 9:16", {540, 960}},
                                         {"tablet 3:4", {720, 960}},   {"square", {800, 800}},
                                         {"desktop 16:9", {960, 540}}, {"desktop 21:9", {1260, 540}}};
  return shapes;
}

const std::vector<Values>& ValueSets() {
  static const std::vector<Values> values{
      {"fresh", 0, 0, "Player", false, 0},  // no reward: retry alone
      {"999 coins", 999, 999, "Ann", true, 0},
      {"1,000 coins", 1000, 1000, "Player", true, 1},
      {"12,500 coins", 12500, 12500, "MMMMMMMM", true, 0},
      {"largest", 9999999, 99999, std::string(16, 'W'), true, 1},
  };
  return values;
}

/// Texts of no fixed length, which may end cut short with an ellipsis.
bool MayBeCut(const std::string& element) {
  static const std::vector<std::string> names{"nameTextLabel", "userNameText", "killedByText", "nameText"};
  return std::find(names.begin(), names.end(), element) != names.end() || element.starts_with("userName");
}

struct LayoutCase {
  Shape shape;
  Values values;
};

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
  std::string name = std::string(info.param.shape.name) + "_" + info.param.values.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class EveryScreenFits : public ScreensFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  std::vector<std::string> faults;

  void Start(int mission, bool wheelLocked) {
    const Values& v = GetParam().values;
    Store().SetInt(K::Prefs::Coins, v.coins);
    Store().SetString(K::Prefs::Name, v.playerName);
    Store().SetInt(K::Prefs::WinStreak, v.coins > 0 ? 12 : 0);
    Store().SetInt(K::Prefs::LoseStreak, v.loseStreak);
    Store().SetInt(K::Prefs::HighestWinStreak, v.coins > 0 ? 99999 : 0);
    if (wheelLocked)
      Store().SetString(K::Prefs::SpinForWinTime, std::to_string(SpinForWinManager::Time() + 12 * 3600));
    Boot(mission, GetParam().shape.size);
    rewards->next = {v.reward, 3};
  }

  /// Checks the screen as it stands; `required` are the controls this screen must offer.
  void Stop(const std::string& screen, std::vector<std::string> required = {},
            std::optional<UiLayoutIssue::Kind> allowed = std::nullopt) {
    UiLayoutReport report = CheckLayout(game.GetWorld(), required);
    for (const UiLayoutIssue& issue : report.issues)
      if (issue.kind != allowed) faults.push_back(screen + ": " + issue.Describe());
    for (const std::string& cut : report.cut)
      if (!MayBeCut(cut)) faults.push_back(screen + ": " + cut + " is cut short");
  }

  void ExpectNoFaults() {
    std::ostringstream all;
    for (const std::string& f : faults) all << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << GetParam().shape.name << ", " << GetParam().values.name << ":"
                                << all.str();
  }

  void Settle(double seconds = 1) { game.RunRealtime(seconds); }

  /// What the game-over screen offers with these values: the revive, the level skip, or retry alone.
  std::string GameOverChoice() const {
    const Values& v = GetParam().values;
    if (v.loseStreak % 2 == 1) return "skipLevelRect";
    return v.reward > 0 ? "reviveRect" : "retryRect";
  }

  void TourTheHomeScreen() {
    const Values& v = GetParam().values;
    Stop("home", {"playButton", "settingsButton", "leaderboardButton", "addCoinByAdButton", "coinShopButton",
                  "spinForWinButton", "nameText", "arrowLeftRect", "arrowRightRect"});
    UIManager::AddCoins(v.coins, v.coins + v.reward);
    game.Step(2);
    Stop("home with the coin gain");
    Settle(2);

    videos->ready = true;
    UIManager::ShowSpinnerPurchaseButtons(std::max(v.reward, 1), v.coins, false);
    Settle(0.5);
    Stop("shop, out of reach", {"buySpinnerCoinO", "buySpinnerAdO"});
    videos->ready = false;
    UIManager::ShowSpinnerPurchaseButtons(v.reward, v.coins + 1, true);
    Settle(0.5);
    Stop("shop, a video tops up", {"buySpinnerCoinO", "buySpinnerAdO"});
    UIManager::HideSpinnerPurchaseButtons();
    videos->ready = true;
    Settle(0.5);

    Tap("settingsButton");
    Settle();
    Stop("settings", {"vibrateButton", "soundButton", "closeSettingsButton"});
    Tap("closeSettingsButton");
    Tap("leaderboardButton");
    Settle(2);
    Stop("statistics", {"closeLeaderboardButton"});
    Tap("closeLeaderboardButton");
    Settle();

    Tap("nameText");
    game.Script().KeyPress(Key::Backspace);
    game.Step(2);
    game.Script().Text(v.playerName);
    game.Step(2);
    Stop("name editing", {"nameText"});
    game.Script().KeyPress(Key::Return);
    Settle();

    Popup::Coins();
    Settle();
    Stop("coin offers", {"Close", "coinOfferRow0"});
    Popup::HidePopups();
    Settle();
    Popup::Show("Watch <color=blue><sprite=0></color> 1 Ad + <sprite=1> " + std::to_string(v.coins) +
                    "\n= Keep the spinner",
                "", "", nullptr);
    Settle();
    Stop("skin question", {"cancelButton", "confirmButton"});
    Popup::HidePopups();
    Settle();
    Popup::GDPR([](bool) {});
    Settle();
    Stop("consent", {"acceptButton", "declineButton"});
    Popup::HidePopups();
    Settle();

    SimulatedAdNetwork network(SimulatedAdMode::Ready);
    VideoOverlay::Open(game.GetWorld(), network);
    Stop("video overlay", {"videoCloseButton"});
    for (VideoOverlay* overlay : game.GetWorld().FindBehaviours<VideoOverlay>())
      game.GetWorld().Destroy(&overlay->GetNode());
    game.Step(2);
  }

  void TourThePrizeWheel() {
    SpinForWinManager::Instance()->ShowSpinForWin();
    Settle(1.5);
    Stop("prize wheel", {"tapToSpinButton", "cross"});
    // Every prize the wheel can show, on every segment and beside each prize the list puts next to it.
    SpinForWin& wheel = *SpinForWinManager::Instance()->spinForWin;
    const auto& prizes = SpinForWin::prizesList;
    for (size_t deal = 0; deal < prizes.size(); ++deal) {
      for (int segment = 0; segment < SpinForWin::kSegments; ++segment)
        wheel.ShowPrize(segment, prizes[(deal + static_cast<size_t>(segment)) % prizes.size()]);
      game.Step();
      Stop("prize wheel, deal " + std::to_string(deal), {"tapToSpinButton", "cross"});
    }
    Tap("tapToSpinButton");
    game.RunFor(9);
    Stop("prize wheel, the prize", {"multiplyButton", "cross"});
    Tap("cross");
    Settle();
    Stop("prize wheel, leave question", {"closePopupButton", "claimPopupButton"});
    Tap("closePopupButton");
    Settle(1.5);
  }

  void PlayAndLose() {
    Tap("playButton");
    Settle(0.7);
    Stop("lobby and READY");
    for (int frame = 0; frame < 300 && GameManager::GetGameState() != GameState::Start; ++frame) game.Step();
    UIManager::Kills(999);
    Stop("match");
    FallOff();
    game.RunFor(3);
    Stop("game over", {GameOverChoice()});
    UIManager::ShowTimer();
    Settle(0.5);
    // Play shows the countdown after a revive has sent the loss's texts up; here they stay, so the
    // digit over them is no fault of the countdown.
    Stop("pause countdown", {}, UiLayoutIssue::Kind::Overlap);
  }

  void PlayAndWin() {
    PlayToStart();
    game.RunFor(0.5);
    DropEveryBot();
    game.RunFor(2.5);
    if (GetParam().values.reward > 0) Stop("victory, x3 offer", {"earnRewardRect"});
    game.RunRealtime(4.5);
    Stop("victory", {"retryRect"});
  }
};

TEST_P(EveryScreenFits, FromTheHomeScreenToALoss) {
  Start(3, GetParam().values.wheelLocked);
  TourTheHomeScreen();
  PlayAndLose();
  ExpectNoFaults();
}

TEST_P(EveryScreenFits, ThePrizeWheelAndAWin) {
  Start(3, false);
  TourThePrizeWheel();
  PlayAndWin();
  ExpectNoFaults();
}

std::vector<LayoutCase> AllCases() {
  std::vector<LayoutCase> cases;
  for (const Shape& shape : Shapes())
    for (const Values& values : ValueSets()) cases.push_back({shape, values});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ShapesAndValues, EveryScreenFits, ::testing::ValuesIn(AllCases()), CaseName);

// --- the statistics panel ----------------------------------------------------------------------

class StatsPanel : public ScreensFixture {};

TEST_F(StatsPanel, EachNumberHasItsLabel) {
  Store().SetInt(K::Prefs::WinStreak, 3);
  Store().SetInt(K::Prefs::HighestWinStreak, 7);
  Boot();
  Tap("leaderboardButton");
  game.RunFor(1);
  EXPECT_EQ(Text("leaderboardWinStreakText"), "CURRENT STREAK: 3");
  EXPECT_EQ(Text("leaderboardBestStreakText"), "BEST STREAK: 7");
}

}  // namespace
}  // namespace sf::test
