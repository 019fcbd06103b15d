// NameField: the text field of the player's name. It is the toolkit's
// InputField (filtered, limited, shown escaped) that also keeps its presses
// away from the spinner: the UiPress flag is up from the press on the field
// to its release, and dropped if the field goes away mid-press.
#pragma once

#include "engine/ui/InputField.h"

namespace sf {

class NameField final : public InputField {
 public:
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace sf
