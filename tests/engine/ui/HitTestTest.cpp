// Which graphic a press lands on: the topmost one that takes presses, with
// inactive, disabled, non-raycast and group-excluded graphics skipped, and
// rects as scaled and rotated.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

// Puts two overlapping images on one canvas and asks what a point hits while the tests change
// order, state, groups and transforms. The large image spans 300 to 700 on both axes and the small
// one 450 to 550, so (500, 500) lies in both and (650, 650) only in the large one. Hits are mostly
// compared by node name, so a skipped graphic shows up as whatever lies behind it. No frame is
// stepped: a raycast has to see a change at once.
class HitTest : public UiFixture {
 protected:
  HitTest() : canvas(MakeCanvas()) {
    back = &MakeImage(canvas.GetNode(), "back", {500, 500}, {400, 400});
    front = &MakeImage(canvas.GetNode(), "front", {500, 500}, {100, 100});
  }
  std::string HitAt(Vec2 p) {
    UiHit hit = UiRaycaster::Raycast(world, p);
    return hit ? hit.graphic->GetNode().Name() : "nothing";
  }

  Canvas& canvas;
  UiImage* back = nullptr;
  UiImage* front = nullptr;
};

TEST_F(HitTest, TheLaterSiblingAndThenTheHigherCanvasWin) {
  EXPECT_EQ(HitAt({500, 500}), "front");
  EXPECT_EQ(HitAt({650, 650}), "back");
  EXPECT_EQ(HitAt({900, 900}), "nothing");
  front->GetNode().SetSiblingIndex(0);
  EXPECT_EQ(HitAt({500, 500}), "back") << "drawn first, so covered";

  // Canvas order decides before sibling order: 5 beats the first canvas's 0, and -1 loses to it.
  // The last answer is "back" because front still sits at sibling index 0.
  Canvas& popup = MakeCanvas("Popup", 5);
  MakeImage(popup.GetNode(), "dimmer", {500, 500}, {50, 50});
  EXPECT_EQ(HitAt({500, 500}), "dimmer");
  popup.sortOrder = -1;
  EXPECT_EQ(HitAt({500, 500}), "back") << "a canvas below the first one is covered by it";
}

TEST_F(HitTest, ChildrenAreOnTopOfTheirParent) {
  // The back's corner is at (300, 300), so the badge spans 280 to 320 and is hit even where it
  // sticks out of its parent.
  UiImage& badge = MakeImage(back->GetNode(), "badge", {0, 0}, {40, 40});  // the back's bottom-left corner
  EXPECT_EQ(HitAt({290, 290}), "badge");
  EXPECT_EQ(HitAt({310, 310}), "badge");
  badge.GetNode().SetActive(false);
  EXPECT_EQ(HitAt({290, 290}), "nothing") << "the corner of the badge outside the back";
  EXPECT_EQ(HitAt({310, 310}), "back");
}

TEST_F(HitTest, SkipsWhatIsInactiveDisabledOrNoTarget) {
  front->GetNode().SetActive(false);
  EXPECT_EQ(HitAt({500, 500}), "back");
  front->GetNode().SetActive(true);
  front->SetEnabled(false);
  EXPECT_EQ(HitAt({500, 500}), "back");
  front->SetEnabled(true);
  front->raycastTarget = false;
  EXPECT_EQ(HitAt({500, 500}), "back");
  front->raycastTarget = true;
  front->color.a = 0;
  EXPECT_EQ(HitAt({500, 500}), "front") << "a transparent raycast target still blocks";

  UiText& label = front->GetNode().CreateChild("label").AddBehaviour<UiText>();
  label.text = "Play";
  EXPECT_EQ(HitAt({500, 500}), "front") << "texts take no presses by default";
  canvas.SetEnabled(false);
  EXPECT_EQ(HitAt({500, 500}), "nothing");
}

TEST_F(HitTest, CanvasGroupsThatLetPressesThroughOrAreNotInteractable) {
  CanvasGroup& group = front->GetNode().AddBehaviour<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(HitAt({500, 500}), "back");
  group.blocksRaycasts = true;
  // A group that is not interactable does not swallow the press: it goes through to the image
  // behind.
  group.interactable = false;
  EXPECT_EQ(HitAt({500, 500}), "back");
  group.SetEnabled(false);
  EXPECT_EQ(HitAt({500, 500}), "front") << "a disabled group counts for nothing";

  CanvasGroup& outer = canvas.GetNode().AddBehaviour<CanvasGroup>();
  outer.blocksRaycasts = false;
  EXPECT_EQ(HitAt({500, 500}), "nothing") << "a group reaches everything below it";
  outer.blocksRaycasts = true;
  outer.alpha = 0;
  EXPECT_EQ(HitAt({500, 500}), "front") << "fading out does not stop presses";
}

TEST_F(HitTest, ScaledAndRotatedRectsAreHitWhereTheyAreDrawn) {
  auto& rect = *front->GetNode().GetBehaviour<RectTransform>();
  rect.SetScale(Vec2{3, 0.2f});  // 300 wide, 20 tall
  EXPECT_EQ(HitAt({640, 505}), "front");
  EXPECT_EQ(HitAt({500, 540}), "back");
  rect.SetRotation(45);  // the long side now runs up and to the right
  // Seen from the centre, this point is 127 along the long side, within its half of 150. The next
  // one is about 95 off that axis, far past the half height of 10.
  EXPECT_EQ(HitAt({590, 590}), "front");
  EXPECT_EQ(HitAt({640, 505}), "back");
}

TEST_F(HitTest, AHitBelongsToTheNearestControlAbove) {
  Button& button = front->GetNode().AddBehaviour<Button>();
  // The icon's centre is 450 + 50 = 500, over the button's own image. It carries no control
  // itself, so the handler has to come from its parent.
  UiImage& icon = MakeImage(front->GetNode(), "icon", {50, 50}, {20, 20});
  UiHit hit = UiRaycaster::Raycast(world, {500, 500});
  EXPECT_EQ(hit.graphic, &icon);
  EXPECT_EQ(hit.handler, &button);
  EXPECT_EQ(UiRaycaster::Raycast(world, {650, 650}).handler, nullptr);
}

}  // namespace
}  // namespace sf::test
