// The lobby's pictures: round badges, each drawn and each different, the same
// on every call.
#include <gtest/gtest.h>

#include "content/screens/Avatars.h"

namespace sf {
namespace {

// The checks run from the whole set down to single pixels. The count is asserted because the loop
// indexes sprites by i up to kAvatarCount - 1.
TEST(Avatars, EveryPictureIsARoundBadgeOfItsOwn) {
  SpriteSetPtr set = AvatarSprites();
  ASSERT_EQ(set->sprites.size(), static_cast<size_t>(kAvatarCount));
  EXPECT_EQ(AvatarSprites(), set) << "built once and shared";
  const int last = kAvatarSize - 1, middle = kAvatarSize / 2;
  for (int i = 0; i < kAvatarCount; ++i) {
    SCOPED_TRACE("avatar " + std::to_string(i));
    const Image& a = set->sprites[static_cast<size_t>(i)];
    ASSERT_EQ(a.width, kAvatarSize);
    ASSERT_EQ(a.height, kAvatarSize);
    // Channel 3 is alpha. A round badge leaves the corners of its square uncovered, so they must
    // be fully transparent.
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(a.At(x, y)[3], 0) << "corner";
    EXPECT_EQ(a.At(middle, middle)[3], 255) << "the face is opaque";
    // Comparing with earlier pictures only takes each pair once: i = 2 is checked against 0 and 1,
    // i = 0 against nothing.
    for (int j = 0; j < i; ++j)
      EXPECT_NE(a.rgba, set->sprites[static_cast<size_t>(j)].rgba) << "same as avatar " << j;
  }
}

}  // namespace
}  // namespace sf
