// ScreenSprites: the pictures of the game's screens, drawn by code: the
// rounded box every button and panel is cut from (white, tinted per use,
// drawn as a 9-slice), the revive ring, the lit and the unlit star, the
// settings icons in their on and off forms, the small icons of the home
// screen (settings gear, statistics trophy, close cross, the skin arrows) and
// the loading panel's turning mark.
// Each is drawn once, on first use, and shared.
#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"

namespace sf {

using SpritePtr = std::shared_ptr<const Image>;

/// The rounded box: 96 x 96 pixels with corners of kRoundedBoxBorder pixels.
SpritePtr RoundedBoxSprite();
inline constexpr float kRoundedBoxBorder = 44;
/// The 9-slice border of the rounded box.
constexpr UiBorder RoundedBoxBorder() {
  return {kRoundedBoxBorder, kRoundedBoxBorder, kRoundedBoxBorder, kRoundedBoxBorder};
}

/// A white ring, drained as a radial fill around the revive button.
SpritePtr RingSprite();
SpritePtr StarSprite(bool lit);
SpritePtr VibrateIcon(bool on);
SpritePtr SoundIcon(bool on);
SpritePtr MusicIcon(bool on);
SpritePtr GearIcon();
SpritePtr TrophyIcon();
SpritePtr CloseIcon();
/// A chevron pointing left or right.
SpritePtr ArrowIcon(bool right);
/// Three quarters of a white ring with a round tip: the mark that turns while something loads.
SpritePtr LoaderIcon();

}  // namespace sf
