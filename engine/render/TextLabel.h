// TextLabel: a text shown in the world on its node (a bot's name with its
// flag, a hazard's counter), facing the camera. Rich text as the UI reads it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Image.h"

namespace sf {

class TextLabel : public Behaviour {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 1;
  bool billboard = true;  ///< turns to face the camera
  /// The sprites <sprite=N> refers to (the flag set on bot labels); none shows no sprite.
  SpriteSetPtr sprites;
};

}  // namespace sf
