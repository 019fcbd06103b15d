// TextLabel: a text shown in the world on its node (a bot's name with its
// flag, a hazard's counter), facing the camera. Rich text as the UI reads it.
// The text is centred on the node; `fontSize` is the height of a line in
// world units, times the node's scale. A billboard label turns to the camera;
// otherwise it lies in its node's right/up plane and reads correctly to an
// eye looking along the node's forward. Inline sprites keep their own colours
// and take the alpha of the text around them. An outline of `outlineWidth`
// (a share of the font size, at most about 0.12) rims each glyph. A label
// may ask to be kept whole on screen (keepOnScreen).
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
  /// A billboard label whose text would run past the screen's left or right edge is moved in
  /// along the screen's width until it is whole (a name over a spinner near the edge); a text
  /// wider than the screen is centred on it.
  bool keepOnScreen = false;
  /// The sprites <sprite=N> refers to (the flag set on bot labels); none shows no sprite.
  SpriteSetPtr sprites;
  float outlineWidth = 0;  ///< share of the font size; 0 draws no outline
  Color outlineColor{0, 0, 0, 0.75f};
};

}  // namespace sf
