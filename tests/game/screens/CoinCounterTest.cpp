// The coin counter's count-up at the frame times players get: its 20 steps of
// 0.05 s keep to game time counted from the gain (a frame that passes several
// shows the latest), so the count ends on the balance one second after the
// gain whatever the frame rate, and never shows a step before its time.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiFormat.h"
#include "game/screens/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FrameTimings.h"

namespace sf::test {
namespace {

class CoinCounterAtFrameRates : public ScreensFixture, public ::testing::WithParamInterface<FrameTimes> {};

TEST_P(CoinCounterAtFrameRates, CountsUpToTheBalanceInOneSecondOfGameTime) {
  constexpr int kBefore = 100, kGain = 2010;  // steps of 100 coins, then the balance's odd 10
  Boot();
  FrameFeed frames(GetParam());
  Clock& clock = game.GetWorld().GetClock();
  auto counter = [&] { return Text("coinsText"); };
  const std::string balance = "<sprite=0> " + FormatN0(kBefore + kGain);
  const double gainedAt = clock.Time();
  UIManager::AddCoins(kBefore, kGain);
  int shownStep = 1;
  while (counter() != balance && clock.Time() - gainedAt < 3) {
    frames.Step(game.GetApp());
    double t = clock.Time() - gainedAt;
    while (shownStep < 20 && counter() != "<sprite=0> " + FormatN0(kBefore + 100 * shownStep)) ++shownStep;
    EXPECT_GE(t, 0.05 * (shownStep - 1) - 1e-6) << "step " << shownStep << " shows no sooner than its time";
  }
  double took = clock.Time() - gainedAt;
  EXPECT_EQ(counter(), balance);
  EXPECT_GE(took, 1 - 1e-6);
  EXPECT_LE(took, 1 + GetParam().Longest() + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameTimings, CoinCounterAtFrameRates, ::testing::ValuesIn(PlayerFrameTimes()),
                         CaseName());

}  // namespace
}  // namespace sf::test
