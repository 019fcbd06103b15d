// PrizeWheelLayout: the prize wheel as a scene file would hold it. On the
// home screen, the round wheel button ("spinForWinButton": a small gold
// wheel in a gold ring) with its countdown ("spinForWinTimer", text
// "spinForWinTimerText") under it. On the canvas, the wheel's panel
// ("spinForWin", hidden until the button shows it): a dark backdrop ("bg")
// that takes every press, the title ("spinToWinText"), the close cross
// ("cross"), the wheel ("spinner") whose disk ("spinForWinBg") is drawn by
// code as eight coloured segments with their labels ("spinnerText0".. "7",
// label i under the pointer when the disk rests at angle i), the pointer
// and the hub, the tap-to-spin button ("tapToSpinButton"), the prize panel
// that slides up from the bottom edge ("collectPanelRect": "wonPrizeText",
// the x3 video button "multiplyButton"), the won skin's picture
// ("spinnerImageRect", a top view of the skin in its colours, drawn by code)
// and the leave question ("confirmExitPopup": "closePopupButton",
// "claimPopupButton"). The flying coin text ("addedCoinsAnim") sits on the
// canvas beside the panel, so it keeps flying while the panel closes. Sizes
// are canvas units of the 1080 x 1920 reference.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace sf {

class Node;
class SpinForWinManager;

/// The button on `homeScreen` (it slides away with the home screen and is removed) and the panel on
/// `canvas`, over every screen and under the popup layer; returns the manager (on the canvas).
SpinForWinManager& BuildPrizeWheel(Node& homeScreen, Node& canvas);

/// The disk: eight coloured segments, segment i centred where label i sits.
std::shared_ptr<const Image> WheelDiscSprite();
/// A top view of spinner skin `skin` in one of its colour sets.
std::shared_ptr<const Image> SpinnerPictureSprite(int skin);

}  // namespace sf
