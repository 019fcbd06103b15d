// The kill feed: rows stack under each other, slide in, stay, slide out, and
// the rows below close the gap; the message's colours and decorations.
#include <gtest/gtest.h>

#include "engine/render/text/RichText.h"

#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/KillFeedPrefab.h"
#include "engine/core/Log.h"
#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"
#include "tests/support/ArenaFixture.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

// Drives the kill feed in a booted arena and checks where its rows sit, how they fade and what
// they say. Death adds a row through KillFeed::Kill, Row finds a live row by its victim's name,
// and RunTo advances the game clock, so a stacking case adds rows, lets time pass and measures.
// The feed's posY is the height of the next free slot: it drops by 100 for a new row and rises
// again as rows leave, when the rows below rise too. The Message cases need no world and compare
// rich-text strings directly.
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kWhite = Color::White();

class Feed : public test::ArenaFixture {
 protected:
  // The feed is built only if booting did not already provide one. A failed assertion here keeps
  // the test body from running, so TheFeed can dereference the instance without a check of its
  // own.
  void SetUp() override {
    ArenaFixture::SetUp();
    game.Boot();
    if (!KillFeed::Instance()) BuildKillFeed(game.GetWorld());
    ASSERT_NE(KillFeed::Instance(), nullptr);
  }
  KillFeed& TheFeed() { return *KillFeed::Instance(); }
  double Now() { return game.GetWorld().GetClock().Time(); }
  /// Runs frames until the game clock reaches `time`.
  void RunTo(double time) { game.RunFor(time - Now()); }
  /// A bot killed by a bot.
  void Death(const std::string& victim) { KillFeed::Kill(kBlue, "Bot", kRed, victim, false); }
  /// The live row of this victim, or nullptr.
  KillFeedRow* Row(const std::string& victim) {
    // The victim's name is the key and the first match wins, so rows alive together need different
    // victims. A row that is sliding out is still found until it is destroyed.
    for (KillFeedRow* r : game.GetWorld().FindBehaviours<KillFeedRow>())
      if (r->name02 == victim) return r;
    return nullptr;
  }
  float Y(const std::string& victim) {
    KillFeedRow* r = Row(victim);
    // A missing row yields a height no slot has, so the comparison fails with a readable number
    // instead of crashing on a null pointer.
    return r ? r->anchoredPosition.y : 1e9f;
  }
  size_t RowCount() { return game.GetWorld().FindBehaviours<KillFeedRow>().size(); }
};

TEST_F(Feed, ThreeDeathsStackAndTheRowsBelowMoveUpOneSlotWhenTheFirstLeaves) {
  double t0 = Now();
  Death("A");
  RunTo(t0 + 0.4);
  Death("B");
  RunTo(t0 + 0.8);
  Death("C");
  RunTo(t0 + 1.2);
  EXPECT_EQ(Y("A"), -100);
  EXPECT_EQ(Y("B"), -200);
  EXPECT_EQ(Y("C"), -300);
  EXPECT_EQ(TheFeed().posY, -400);
  // This reference is good only while A is alive, so it is used up before the clock moves on to
  // 3.0 s.
  KillFeedRow& a = *Row("A");
  EXPECT_EQ(a.anchoredPosition.x, 0);
  EXPECT_EQ(a.GetNode().Parent(), TheFeed().canvas.Get());
  EXPECT_EQ(a.GetNode().LocalScale(), Vec3::One());

  // C started at 0.8 s and leaves at about 3.5 s, so at 3.0 s exactly one row has gone and the gap
  // has had about 0.3 s to close.
  RunTo(t0 + 3.0);  // A left at about 2.7 s, B leaves at about 3.1 s
  EXPECT_EQ(Row("A"), nullptr);
  EXPECT_EQ(Y("B"), -100);
  EXPECT_EQ(Y("C"), -200);
  EXPECT_EQ(TheFeed().posY, -300);
  Death("D");
  game.Step();
  EXPECT_EQ(Y("D"), -300);
}

TEST_F(Feed, TwoRowsLeavingTogetherMoveTheRowBelowUpTwoWholeSlots) {
  double t0 = Now();
  Death("A");
  Death("B");  // a blast takes two at once
  RunTo(t0 + 0.5);
  Death("C");
  // A and B are gone by now, while C, made at 0.5 s, lives until about 3.2 s. C began at -300 and
  // has to rise by 200 in total; counting the two departures as one would leave it at -200.
  RunTo(t0 + 3.1);
  ASSERT_EQ(RowCount(), 1u);
  EXPECT_EQ(Y("C"), -100);
  EXPECT_EQ(TheFeed().posY, -200);
  Death("D");
  game.Step();
  EXPECT_EQ(Y("D"), -200);
}

/// Calls `action` in the Update of the first frame `when` holds at that moment.
class Trigger final : public Behaviour {
 public:
  std::function<bool()> when;
  std::function<void()> action;
  void Update() override {
    // Clearing the action after it has run makes the trigger fire once, even if the condition
    // stays true, and keeps the callable alive while it executes.
    if (action && when()) {
      action();
      action = nullptr;
    }
  }
};

TEST_F(Feed, ARowMadeInTheFrameAnotherLeavesStillMovesUp) {
  World& world = game.GetWorld();
  Death("A");
  game.Step(2);
  KillFeedRow* a = Row("A");
  int frame = 0, killedAt = -1, leftAt = -1;
  // The listener and the trigger both read the shared frame counter, which is how the test proves
  // that the two events fell in the same frame.
  TheFeed().OnPosChanged.Add(ListenerKey::Tagged(this, 1), [&] { leftAt = frame; });
  auto& trigger = world.CreateNode("Trigger").AddBehaviour<Trigger>();
  // The last frame of A's fade: a sliver of alpha left while it slides out.
  trigger.when = [&] {
    // The Row check comes first because the pointer dangles once A is destroyed. A positive
    // containerY picks the slide out; during the slide in the stroke is faint as well, but
    // containerY is negative.
    return Row("A") && a->containerY > 0 && a->strokeAlpha > 0 && a->strokeAlpha < 0.015f;
  };
  trigger.action = [&] {
    killedAt = frame;
    Death("B");
  };
  for (frame = 0; frame < 400 && leftAt < 0; ++frame) game.Step();
  ASSERT_GE(killedAt, 0);
  // Without this check the heights below could come out right although the two events never met in
  // one frame.
  ASSERT_EQ(killedAt, leftAt) << "B was made in the frame A left";
  game.RunFor(0.3);
  EXPECT_EQ(Y("B"), -100);
  EXPECT_EQ(TheFeed().posY, -200);
  Death("C");
  game.Step();
  EXPECT_EQ(Y("C"), -200) << "no two rows share a slot";
}

TEST_F(Feed, ARowSlidesInStaysTwoAndAHalfSecondsFromItsStartThenSlidesOutAndGoes) {
  Death("A");
  game.Step();  // the row's first frame
  // Times are measured from the end of the row's first frame, so the checkpoints keep about 0.05 s
  // or more away from the changes they bracket.
  double start = Now();
  KillFeedRow& row = *Row("A");
  EXPECT_LT(row.containerY, 0);
  EXPECT_GT(row.containerY, -20);
  EXPECT_LT(row.textAlpha, 0.5f);
  EXPECT_EQ(row.bgColor.r, 0);

  RunTo(start + 0.25);
  EXPECT_EQ(row.containerY, 0);
  EXPECT_EQ(row.textAlpha, 1);
  EXPECT_EQ(row.strokeAlpha, 1);
  EXPECT_EQ(row.bgColor, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(TheFeed().OnPosChanged.Count(), 1u) << "the row listens for rows leaving";

  RunTo(start + 2.45);
  EXPECT_EQ(row.textAlpha, 1) << "still shown";
  RunTo(start + 2.6);
  EXPECT_GT(row.containerY, 0);
  EXPECT_LT(row.containerY, 20);
  EXPECT_GT(row.strokeAlpha, 0);
  EXPECT_LT(row.strokeAlpha, 1);
  EXPECT_LT(row.bgColor.a, 0.5f);

  // The row is destroyed by now, so it is looked up again rather than read through the earlier
  // reference.
  RunTo(start + 2.8);
  EXPECT_EQ(Row("A"), nullptr);
  EXPECT_EQ(TheFeed().posY, -100);
  EXPECT_EQ(TheFeed().OnPosChanged.Count(), 0u) << "the row stopped listening";
}

TEST_F(Feed, ARowWaitsWhileTheGameIsPaused) {
  Death("A");
  game.RunFor(0.5);
  game.GetWorld().GetClock().SetTimeScale(0);
  // Five real seconds exceed a row's whole life of about 2.7 s, so a row timed by real time would
  // be gone. The 0.5 s before and 2.5 s after add up to 3 s of game time, enough for it to leave.
  game.RunRealtime(5);
  ASSERT_NE(Row("A"), nullptr);
  EXPECT_EQ(Row("A")->textAlpha, 1);
  game.GetWorld().GetClock().SetTimeScale(1);
  game.RunFor(2.5);
  EXPECT_EQ(Row("A"), nullptr);
}

struct RowKind {
  const char* what;
  bool mine, meDead;
  Color bg;  // after the slide in
};

class RowKinds : public Feed, public ::testing::WithParamInterface<RowKind> {};

// The red background follows meDead and the decoration follows mine. A player's kill and a fight
// among bots share the black background, so the decoration is what separates them.
TEST_P(RowKinds, BackgroundAndDecorationFollowWhoWasInvolved) {
  const RowKind& k = GetParam();
  KillFeed::Kill(kBlue, "Rex", kRed, "Zed", k.mine, k.meDead);
  game.RunFor(0.3);
  KillFeedRow& row = *Row("Zed");
  EXPECT_EQ(row.bgColor, k.bg) << k.what;
  EXPECT_EQ(row.mineShown, k.mine) << k.what;
  ASSERT_TRUE(row.mineO);
  EXPECT_EQ(row.mineO->ActiveSelf(), k.mine) << k.what;
  EXPECT_EQ(row.name01, "Rex");
  EXPECT_EQ(row.byColor, kBlue);
  EXPECT_EQ(row.name02, "Zed");
  EXPECT_EQ(row.toColor, kRed);
  EXPECT_EQ(row.text, KillFeedRow::Message(kBlue, "Rex", kRed, "Zed"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowKinds,
    ::testing::Values(RowKind{"the player's death", false, true, Color(0.7f, 0, 0, 0.5f)},
                      RowKind{"the player's kill", true, false, Color(0, 0, 0, 0.5f)},
                      RowKind{"bots among themselves", false, false, Color(0, 0, 0, 0.5f)}),
    test::CaseWhat());

struct MessageCase {
  const char* what;
  Color by;
  const char* byName;
  Color to;
  const char* toName;
  const char* text;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, NamesInTheirColoursJoinedByAWhiteKilled) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(KillFeedRow::Message(c.by, c.byName, c.to, c.toName), c.text) << c.what;
}

// Channels are scaled by 255 and rounded: 0.67 gives 170.85, so 171 or AB, and 0.94 gives 239.7,
// so 240 or F0. The half in 0.5 (127.5) rounds up to 80, while 1.5 clamps to FF and -0.2 to 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    ::testing::Values(
        MessageCase{
            "nobody credited", kWhite, "Suicide", kBlue, "Bob",
            "<color=#FFFFFF>Suicide</color><color=#FFFFFF> killed </color><color=#0000FF>Bob</color>"},
        MessageCase{"alpha is never written", Color(1, 0, 0, 0.3f), "Rex", Color(0, 1, 0, 0), "Zed",
                    "<color=#FF0000>Rex</color><color=#FFFFFF> killed </color><color=#00FF00>Zed</color>"},
        MessageCase{"upper-case digits, rounded and clamped", Color(0.67f, 0.8f, 0.94f), "a",
                    Color(0.5f, 1.5f, -0.2f), "b",
                    "<color=#ABCCF0>a</color><color=#FFFFFF> killed </color><color=#80FF00>b</color>"}),
    test::CaseWhat());

TEST(KillFeedNames, ANameCannotOpenTagsOrBreakTheLine) {
  LogCapture log;
  std::string text = KillFeedRow::Message(kRed, "</color><b>Rex", kBlue, "Z\ned");
  RichText shown = RichText::Parse(text, Color::White(), 1);
  EXPECT_EQ(shown.VisibleText(), "</color><b>Rex killed Zed") << "the tags show as text, the break goes";
  for (const RichTextRun& run : shown.Runs()) {
    if (run.text.find(U"Zed") != std::u32string::npos) {
      EXPECT_EQ(run.color, kBlue) << "the victim keeps its colour";
    }
  }
  EXPECT_TRUE(log.Contains("cannot be shown")) << "the dropped line break is logged";
  // Clearing the capture makes the next check see only what the plain names log.
  log.Clear();
  KillFeedRow::Message(kRed, "Rex", kBlue, "Zed");
  EXPECT_TRUE(log.Lines().empty()) << "plain names pass quietly";
}

TEST_F(Feed, ATemplateWithoutARowShowsNothingAndKeepsTheStack) {
  // The template builds a node without a row component. The feed must drop that node and leave
  // posY at the top slot, or the next death would appear below an empty gap.
  TheFeed().killFeedPrefab = Prefab{"Broken", [](Node&) {}};
  LogCapture log;
  Death("A");
  game.Step();
  EXPECT_EQ(RowCount(), 0u);
  EXPECT_EQ(TheFeed().posY, -100);
  EXPECT_TRUE(log.Contains("has no KillFeedRow"));
  EXPECT_EQ(TheFeed().canvas->ChildCount(), 0u);
}

}  // namespace
}  // namespace sf
