// SpinnerCam: a small rig that sits exactly on the player's spinner, with no
// smoothing and no lag. SetPos stores the spinner and moves the rig onto it at
// once; after that the rig is placed on the spinner's world position again
// every frame (after physics has moved it), until the spinner is gone.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class Node;

class SpinnerCam final : public Behaviour {
 public:
  /// The spinner to stay on; none until SetPos.
  Handle<Node> player;

  /// Stays on `spinner` from now on, starting at once.
  void SetPos(Node& spinner);

  void LateUpdate() override;

 private:
  void MoveOntoPlayer();
};

}  // namespace sf
