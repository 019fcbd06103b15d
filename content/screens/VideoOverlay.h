// VideoOverlay: the full-screen "video" of the simulated ad network, drawn
// over everything on a canvas of its own: a dark backdrop that keeps every
// press away from the game, an animated advert of moving coloured shapes, a
// countdown to the reward, a progress bar and a close button "X". It follows
// the network's video in real time (it plays on while the game is frozen for
// a revive), survives a scene load while the video plays, and removes itself
// as soon as the video is no longer on screen. The close button closes the
// video: before the end of the countdown that earns nothing.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace sf {

class Button;
class RectTransform;
class SimulatedAdNetwork;
class UiImage;
class UiText;
class World;

class VideoOverlay final : public Behaviour {
 public:
  /// Above every screen and popup of the game.
  static constexpr int kSortOrder = 30000;

  /// From now on, every video the network starts playing opens an overlay in `world`.
  static void Attach(World& world, SimulatedAdNetwork& network);
  /// Builds the overlay of the video playing now (replacing one still on screen).
  static VideoOverlay& Open(World& world, SimulatedAdNetwork& network);

  SimulatedAdNetwork* network = nullptr;
  Handle<UiText> countdownText;
  Handle<UiImage> progressFill;
  Handle<Button> closeButton;
  Handle<RectTransform> headline;
  std::vector<Handle<RectTransform>> shapes;

  void Start() override;
  void Update() override;

 private:
  void ShowProgress();
  void AnimateAdvert(float seconds);
  double openedAt_ = 0;
};

}  // namespace sf
