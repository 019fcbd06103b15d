#include "game/screens/ScreenShape.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace sf {

float ScreenShape::AspectRatio(const World& world) {
  const Input* input = world.Find<Input>();
  Vec2 size = input ? input->ScreenSize() : Input::kDefaultScreenSize;
  if (size.y <= 0) return 1;  // a window minimised to nothing: treat it as square
  return size.x / size.y;
}

}  // namespace sf
