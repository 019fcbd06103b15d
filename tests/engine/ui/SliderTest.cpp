// The slider maps a press and a drag along its track to a value, rounds to
// whole numbers when asked, and moves its fill and handle with the value.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

class SliderTest : public UiFixture {
 protected:
  // A track from x 340 to 740 at y 1000, with a fill and a handle inside it.
  SliderTest() : canvas(MakeCanvas()) {
    UiImage& track = MakeImage(canvas.GetNode(), "Volume", {540, 1000}, {400, 40});
    slider = &track.GetNode().AddBehaviour<Slider>();
    RectTransform& fill = track.GetNode().CreateChild("Fill").AddBehaviour<RectTransform>();
    fill.Stretch();
    fill.GetNode().AddBehaviour<UiImage>().raycastTarget = false;
    RectTransform& handle = MakeRect(track.GetNode(), "Handle", {0, 0}, {0, 0}, {30, 0});
    handle.GetNode().AddBehaviour<UiImage>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onValueChanged.Add(ListenerKey::Tagged(this, 1), [this](float v) { values.push_back(v); });
  }

  Canvas& canvas;
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, APressJumpsAndADragFollowsWithinTheEnds) {
  script.Press({440, 1000});
  Step();
  EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
  script.Drag({440, 1000}, {640, 1010}, 4);
  RunScript();
  EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
  script.Press({640, 1000}).MoveTo({2000, 1000}).Release();
  RunScript();
  EXPECT_EQ(slider->Value(), 10.0f) << "past the end it stays at the end";
  EXPECT_EQ(values.back(), 10.0f);

  UiRect fill = slider->fillRect->ScreenRect();
  EXPECT_TRUE(Near(fill, {340, 980, 400, 40})) << "full";
  slider->SetValue(5);
  EXPECT_TRUE(Near(slider->fillRect->ScreenRect(), {340, 980, 200, 40}));
  EXPECT_TRUE(Near(slider->handleRect->ScreenCenter(), {540, 1000}));
}

TEST_F(SliderTest, WholeNumbersRoundAndOnlyChangesNotify) {
  slider->wholeNumbers = true;
  script.Press({355, 1000});  // 0.375 of the way to 1
  Step();
  EXPECT_EQ(slider->Value(), 0.0f);
  EXPECT_TRUE(values.empty()) << "the value did not change";
  script.MoveTo({520, 1000}).MoveTo({530, 1000}).Release();  // 4.5, then 4.75
  RunScript();
  EXPECT_EQ(slider->Value(), 5.0f);
  EXPECT_EQ(values, (std::vector<float>{5.0f})) << "one change, however many moves";
  slider->SetValue(12.4f);
  EXPECT_EQ(slider->Value(), 10.0f);
}

TEST_F(SliderTest, FollowsARotatedTrackAndAReversedDirection) {
  slider->GetNode().GetBehaviour<RectTransform>()->SetRotation(90);  // now runs from y 800 up to 1200
  script.Tap({540, 900});
  Step();
  EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
  slider->direction = SliderDirection::RightToLeft;  // along the rotated track, from its far end
  script.Tap({540, 900});
  Step();
  EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
}

TEST_F(SliderTest, ANonInteractableSliderStaysPut) {
  slider->interactable = false;
  script.Drag({340, 1000}, {740, 1000}, 3);
  RunScript();
  EXPECT_EQ(slider->Value(), 0.0f);
  EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace sf::test
