// KillFeedRowView: draws a kill feed row with interface elements. The row
// (KillFeedRow) keeps what it shows in plain fields and animates them; every
// frame this view puts them on its elements: the row's rect at its slot, the
// content slid by its offset, the background in the row's colour (dark red
// for the player's own death, black for every other row), the message's
// alpha and the outline's alpha (its colour kept). The message is the row's
// text (KillFeedRow::Message: both names shown literally), written once, on
// the row's first frame. The player's-kill decoration is the row's mineO,
// which the row itself shows.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace sf {

class KillFeedRow;
class RectTransform;
class UiImage;
class UiText;

class KillFeedRowView final : public Behaviour {
 public:
  // Scene data (each optional)
  Handle<RectTransform> rectT;      ///< the row's own rect
  Handle<RectTransform> container;  ///< the row's content, slid in and out
  Handle<UiImage> bg;               ///< the row background
  Handle<UiImage> mineStroke;       ///< the outline, faded with the row
  Handle<UiText> nameText;          ///< the message

  void Start() override;
  void LateUpdate() override;

 private:
  KillFeedRow* Row() const;
  /// Puts the row's fields on the elements.
  void Show();
};

}  // namespace sf
