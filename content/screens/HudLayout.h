// The match's heads-up display and what stays on screen around it: the
// level caption top left, the coin counter top right (the coin shop button,
// with its "+ coins" pop-up under it), which steps aside during play for the
// kill counter, the READY?/GO banner and the pause countdown in the middle,
// the arrows at the edges that point at rivals off screen, and the first
// match's drag hint under the spinner.
#pragma once

namespace sf {

class Node;
class UIManager;

void BuildMatchHud(Node& canvas, UIManager& ui);
/// The "+ coins" pop-up under the coin counter; built after the end screens and panels, since
/// coins come in on them too and it shows over them.
void BuildCoinGainPopup(Node& canvas, UIManager& ui);

}  // namespace sf
