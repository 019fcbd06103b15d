// BehaviourCast gives what dynamic_cast gives, asked again and again about the
// same classes (its answers are kept per class), for a class deriving from
// the one asked about, an unrelated one, and an interface beside Behaviour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/BehaviourCast.h"

namespace sf::test {
namespace {

struct Widget : Behaviour {};
struct Picture final : Widget {};
struct Label final : Behaviour {};
struct Touchable {
  virtual ~Touchable() = default;
  int touches = 0;
};
struct TouchPicture final : Widget, Touchable {};

TEST(BehaviourCast, AnswersAsDynamicCastDoesEveryTime) {
  std::vector<std::unique_ptr<Behaviour>> behaviours;
  behaviours.push_back(std::make_unique<Picture>());
  behaviours.push_back(std::make_unique<Label>());
  behaviours.push_back(std::make_unique<TouchPicture>());
  behaviours.push_back(std::make_unique<Widget>());
  for (int round = 0; round < 3; ++round) {
    for (const auto& b : behaviours) {
      EXPECT_EQ(BehaviourCast<Widget>(b.get()), dynamic_cast<Widget*>(b.get()));
      EXPECT_EQ(BehaviourCast<Picture>(b.get()), dynamic_cast<Picture*>(b.get()));
      EXPECT_EQ(BehaviourCast<Label>(b.get()), dynamic_cast<Label*>(b.get()));
      EXPECT_EQ(BehaviourCast<Touchable>(b.get()), dynamic_cast<Touchable*>(b.get()));
      EXPECT_EQ(BehaviourCast<const Widget>(b.get()), dynamic_cast<const Widget*>(b.get()));
    }
  }
  // The interface beside Behaviour sits at an offset of its own: the pointer must be to it.
  Touchable* touch = BehaviourCast<Touchable>(behaviours[2].get());
  ASSERT_NE(touch, nullptr);
  touch->touches = 3;
  EXPECT_EQ(static_cast<TouchPicture*>(behaviours[2].get())->touches, 3);
  EXPECT_EQ(BehaviourCast<Widget>(nullptr), nullptr);
}

}  // namespace
}  // namespace sf::test
