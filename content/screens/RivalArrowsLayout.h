// RivalArrowsLayout: the layer of the arrows that point at rivals off screen,
// over the whole canvas, under the heads-up display's texts.
#pragma once

namespace sf {

class Node;
class RivalArrows;

RivalArrows& BuildRivalArrows(Node& canvas);

}  // namespace sf
