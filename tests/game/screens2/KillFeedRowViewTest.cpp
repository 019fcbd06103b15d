// The kill feed rows as drawn: the row's slide and fades on its elements, the
// dark red background only for the player's own death, the decoration only on
// the player's kills, and names shown literally.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/combat/KillFeed.h"
#include "game/combat/KillFeedRow.h"
#include "game/combat/KillFeedRowView.h"
#include "tests/game/screens2/ScreensScene.h"
#include "tests/support/CaseName.h"

namespace sf::test {
namespace {

// The tests compare these exactly with the colours of the parsed name runs, so killer and victim
// need different ones.
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class FeedRows : public ScreensScene {
 protected:
  void SetUp() override { Boot(); }
  /// The view of the live row of this victim, or null.
  KillFeedRowView* View(const std::string& victim) {
    // Matches the name as it was passed to Kill(), not as it is drawn, so a name with a line break
    // is still found. Null also tells a test that the row is gone.
    for (KillFeedRow* row : GetWorld().FindBehaviours<KillFeedRow>())
      if (row->name02 == victim) return row->GetNode().GetBehaviour<KillFeedRowView>();
    return nullptr;
  }
};

// One kind of kill: the two flags handed to Kill() and the background they must lead to.
struct RowKind {
  const char* what;
  bool mine, meDead;
  Color bg;  // once slid in
};

class FeedRowKinds : public FeedRows, public ::testing::WithParamInterface<RowKind> {};

TEST_P(FeedRowKinds, OnlyThePlayersDeathIsDarkRedAndOnlyThePlayersKillsAreDecorated) {
  const RowKind& k = GetParam();
  KillFeed::Kill(kBlue, "Rex", kRed, "Zed", k.mine, k.meDead);
  // Long enough for the slide and the fades in to finish. Earlier, the background and outline
  // could still be short of their final alpha.
  RunFor(0.3);
  KillFeedRowView& view = *View("Zed");
  EXPECT_EQ(view.bg->color, k.bg) << k.what;
  const Node& deco = *view.GetNode().FindDeep("mineO");
  // The decoration is switched by the node's activity, not by its alpha, while the outline below
  // must reach full alpha for all three kinds.
  EXPECT_EQ(deco.ActiveInHierarchy(), k.mine) << k.what;
  EXPECT_EQ(view.mineStroke->color.a, 1) << k.what << ": the outline fades in with the row";
  EXPECT_TRUE(Describe(*view.nameText->GetNode().Parent()).onScreen) << "the row is drawn on the canvas";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedRowKinds,
    ::testing::Values(RowKind{"the player's death", false, true, Color(0.7f, 0, 0, 0.5f)},
                      RowKind{"the player's kill", true, false, Color(0, 0, 0, 0.5f)},
                      RowKind{"bots among themselves", false, false, Color(0, 0, 0, 0.5f)}),
    CaseWhat());

// Follows one row through its life: just made, at rest after about 0.3 s, leaving at about 2.6 s
// and gone by about 2.9 s.
TEST_F(FeedRows, TheElementsFollowTheRowsSlideAndFades) {
  KillFeed::Kill(kBlue, "Rex", kRed, "Zed", true);
  Step();
  KillFeedRowView& view = *View("Zed");
  // The row's place in the feed and its slide are kept apart: rectT holds the slot, container the
  // offset that runs from below zero, through 0 at rest, to above zero.
  EXPECT_EQ(view.rectT->anchoredPosition, (Vec2{0, -100})) << "the first slot";
  EXPECT_LT(view.container->anchoredPosition.y, 0) << "sliding up into place";
  EXPECT_LT(view.nameText->color.a, 0.5f) << "fading in";
  RunFor(0.3);
  EXPECT_EQ(view.container->anchoredPosition.y, 0);
  EXPECT_EQ(view.nameText->color.a, 1);
  RunFor(2.3);  // sliding out
  EXPECT_GT(view.container->anchoredPosition.y, 0);
  EXPECT_LT(view.nameText->color.a, 1);
  EXPECT_LT(view.mineStroke->color.a, 1);
  EXPECT_EQ(view.mineStroke->color.r, 1) << "the outline keeps its colour";
  RunFor(0.3);
  EXPECT_EQ(View("Zed"), nullptr);
}

TEST_F(FeedRows, NamesShowLiterallyWhateverTheyHold) {
  // The killer's name tries to close its colour and turn on bold, and the victim's holds a line
  // break. If the tags were live, part of the first name would lose its red and a run would be
  // bold.
  KillFeed::Kill(kRed, "</color><b>Rex", kBlue, "Zed\nBob", false);
  Step();
  ASSERT_NE(View("Zed\nBob"), nullptr);
  const UiText& text = *View("Zed\nBob")->nameText;
  EXPECT_EQ(text.VisibleText(), "</color><b>Rex killed ZedBob");
  RichText parsed = RichText::Parse(text.text);
  // front() and back() need at least one run, so an empty parse has to stop the test here.
  ASSERT_FALSE(parsed.Runs().empty());
  EXPECT_EQ(parsed.Runs().front().color, kRed) << "the killer's name cannot change its own colour";
  EXPECT_EQ(parsed.Runs().back().color, kBlue);
  for (const RichTextRun& run : parsed.Runs()) EXPECT_FALSE(run.bold);
}

TEST_F(FeedRows, ALongNameIsCutToTheRow) {
  KillFeed::Kill(kRed, "Rex", kBlue, "AVeryLongNameForARow", false);
  Step();
  // The name has 20 characters. The first 16, "AVeryLongNameFor", stay and a single ellipsis
  // character replaces "ARow".
  EXPECT_EQ(View("AVeryLongNameForARow")->nameText->VisibleText(), "Rex killed AVeryLongNameFor\u2026");
}

}  // namespace
}  // namespace sf::test
