#include "game/camera/SpinnerCam.h"

#include "engine/core/Node.h"

namespace sf {

void SpinnerCam::SetPos(Node& spinner) {
  player = &spinner;
  MoveOntoPlayer();
}

// LateUpdate rather than Update: the physics steps of this frame have moved the
// spinner by now, so the rig is on it when the frame is drawn.
void SpinnerCam::LateUpdate() { MoveOntoPlayer(); }

void SpinnerCam::MoveOntoPlayer() {
  if (Node* spinner = player.Get()) GetNode().SetPosition(spinner->Position());
}

}  // namespace sf
