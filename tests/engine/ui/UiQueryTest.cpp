// What the automation console sees of an element, and that tapping its
// reported centre works like a finger on it.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

// Builds one canvas with a clickable button and a label under it, then checks that FindUi and
// Describe agree with what a player could see and touch. FindUi picks a node by name, Describe
// turns it into a snapshot, and the snapshot's centre can be fed back to the input script as a
// tap. Tests change the scene after the constructor has built it, and take a new snapshot after
// each change because an earlier one keeps its old values.
class UiQueryTest : public UiFixture {
 protected:
  UiQueryTest() : home(MakeCanvas("Home")) {
    UiImage& image = MakeImage(home.GetNode(), "PlayButton", {540, 400}, {300, 120});
    play = &image.GetNode().AddBehaviour<Button>();
    play->onClick.Add(ListenerKey::Tagged(this, 1), [this] { ++clicks; });
    Node& label = image.GetNode().CreateChild("Label");
    // Stretched over the button, so the label covers its centre; a tap there must still count as
    // reaching the button.
    label.AddBehaviour<RectTransform>().Stretch();
    // The colour tags are here so that the expected "PLAY" proves the snapshot strips markup.
    label.AddBehaviour<UiText>().text = "<color=#FFD700>PLAY</color>";
  }
  Canvas& home;
  Button* play = nullptr;
  int clicks = 0;
};

TEST_F(UiQueryTest, DescribesWhatTheElementShowsAndWhere) {
  const Node* node = FindUi(world, "PlayButton");
  ASSERT_NE(node, nullptr);
  UiSnapshot s = Describe(*node);
  EXPECT_EQ(s.name, "PlayButton");
  EXPECT_TRUE(s.visibleInHierarchy);
  EXPECT_TRUE(s.onScreen);
  EXPECT_TRUE(s.interactable);
  EXPECT_TRUE(s.reachableAtCenter);
  EXPECT_EQ(s.text, "PLAY") << "the label's text, without tags";
  EXPECT_TRUE(Near(s.screenCenter, {540, 400}));
  EXPECT_TRUE(Near(s.anchoredPosition, {540, 400}));

  // Half the size in both directions halves the reported centre, (540, 400) to (270, 200), while
  // the layout itself is untouched.
  input.SetScreenSize(540, 960);
  EXPECT_TRUE(Near(Describe(*node).screenCenter, {270, 200})) << "in pixels of the screen as it is now";
  EXPECT_TRUE(Describe(*FindUi(world, "Label")).reachableAtCenter) << "the label belongs to the button";
}

TEST_F(UiQueryTest, TappingTheReportedCentreClicks) {
  UiSnapshot s = Describe(*FindUi(world, "PlayButton"));
  // Tap only queues the gesture; the click arrives while RunScript plays it.
  script.Tap(s.screenCenter);
  RunScript();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiQueryTest, ReportsWhyAnElementCannotBeClicked) {
  Node& buttonNode = play->GetNode();
  play->interactable = false;
  EXPECT_FALSE(Describe(buttonNode).interactable);
  // Restored, so the next snapshot can show that being covered and being disabled are reported
  // separately.
  play->interactable = true;

  Canvas& popup = MakeCanvas("Popup", 10);
  // Centred at (540, 960) and 1080 by 1920 in size, the dimmer spans the whole canvas, including
  // the button's centre at (540, 400).
  MakeImage(popup.GetNode(), "Dimmer", {540, 960}, {1080, 1920});
  UiSnapshot covered = Describe(buttonNode);
  EXPECT_TRUE(covered.interactable);
  EXPECT_FALSE(covered.reachableAtCenter) << "the popup's dimmer is on top";
  popup.GetNode().SetActive(false);

  // The alpha is set on the canvas root, not the button, so this also checks that a parent's group
  // counts.
  home.GetNode().AddBehaviour<CanvasGroup>().alpha = 0;
  EXPECT_FALSE(Describe(buttonNode).onScreen);
  home.GetNode().GetBehaviour<CanvasGroup>()->alpha = 1;
  // At 300 wide and centred on x = -500, the button spans -650 to -350, entirely left of the
  // screen.
  buttonNode.GetBehaviour<RectTransform>()->anchoredPosition = {-500, 400};
  EXPECT_FALSE(Describe(buttonNode).onScreen) << "moved off the left edge";

  buttonNode.SetActive(false);
  UiSnapshot hidden = Describe(buttonNode);
  EXPECT_FALSE(hidden.visibleInHierarchy);
  EXPECT_FALSE(hidden.onScreen);
  EXPECT_FALSE(hidden.interactable);
}

TEST_F(UiQueryTest, FindsTheActiveElementBeforeAnInactiveNamesake) {
  Canvas& shop = MakeCanvas("Shop", 3);
  UiImage& other = MakeImage(shop.GetNode(), "PlayButton", {100, 100}, {50, 50});
  EXPECT_EQ(FindUi(world, "PlayButton"), &other.GetNode()) << "the higher canvas";
  // Each step removes the current best match, so the search has to fall back: first to the lower
  // canvas, then to an inactive node.
  shop.GetNode().SetActive(false);
  EXPECT_EQ(FindUi(world, "PlayButton"), &play->GetNode()) << "the visible one";
  play->GetNode().SetActive(false);
  EXPECT_NE(FindUi(world, "PlayButton"), nullptr) << "an inactive one is still found, to report it hidden";
  EXPECT_EQ(FindUi(world, "EventSystem"), nullptr) << "not a UI node";
  EXPECT_EQ(FindUi(world, "Nothing"), nullptr);
}

}  // namespace
}  // namespace sf::test
