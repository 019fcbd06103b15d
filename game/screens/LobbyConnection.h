// LobbyConnection: the simulated lobby shown when a match begins. No network
// is involved: the connection panel reveals its player pictures one by one in
// random order (one every 0.2 s), then the player's own row pops in (0.2 s
// later, a 0.1 s overshooting pop), and 0.2 s after the pop the whole panel
// is destroyed, so with n pictures the panel lives 0.2 x n + 0.5 s (the
// pictures and the row keep their times from the start whatever the frame
// rate; the pop and the last wait each end on a frame). It runs
// once, from the first frame its node is active (the panel is shown when
// play is pressed), and entirely in game time: at time scale 0 it stands
// still. The player's name on the row is read from the saved name when the
// lobby starts (so a name changed on the home screen shows) and shown
// literally. Each picture is shown exactly once; the order comes from the
// world's random generator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace sf {

class UiImage;
class UiText;

class LobbyConnection final : public Behaviour {
 public:
  static constexpr float kStepSeconds = 0.2f;  ///< before each picture, before the row, after the pop
  static constexpr float kPopSeconds = 0.1f;   ///< the row's pop

  // Scene data
  Handle<Node> connectionPanel;             ///< the whole panel; destroyed at the end
  std::vector<Handle<UiImage>> userImages;  ///< hidden at first; shown one by one
  Handle<Node> userRect;                    ///< the row that pops in after the pictures; inactive at first
  Handle<UiText> userNameText;              ///< the player's name on the row (optional)

  /// Indices into userImages of the pictures not shown yet.
  std::vector<int32_t> imageIndices;

  void Start() override;

 private:
  Routine Run();
  /// Shows one picture picked at random among those not shown yet.
  void LoadImage();
  /// Activates the row and pops it in; the panel closes 0.2 s after the pop.
  void LoadUser();
  void Close();
};

}  // namespace sf
