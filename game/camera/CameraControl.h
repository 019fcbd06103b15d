// CameraControl: the game scene's camera. It sits on the rig root (which
// follows the player's spinner), turns the gimbal below it and moves the main
// camera below the gimbal. In the menu it orbits the spinner slowly, or on
// the very first mission plays the intro that lifts the camera to the pose of
// the remote values initCamPos/initCamAngle; when play begins it blends to the
// in-match view of the tuning record (camFov, camAngle, camPosY, camPosZ) and
// from then on follows the spinner smoothly once per physics step, pulls back
// briefly when the spinner grows, shakes on hits and blasts, and orbits with a
// lowered, tilted gimbal when the match is won. Everything runs in game time,
// so it all stands still while the game's time scale is 0. A later remote
// fetch rereads the intro pose; it restarts the intro only while the menu is
// shown, never in a match. One lives in each game scene and goes with it; it
// provides the MatchCamera link that the spawner, spinners and hazards use.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/tween/TweenRef.h"
#include "game/match/GameState.h"
#include "game/match/MatchLinks.h"

namespace sf {

class Camera;
class Node;
class SpinnerCam;
class TweenManager;
class WaterSurface;

class CameraControl final : public Behaviour, public MatchCamera {
 public:
  /// The camera control of the current scene, or nullptr.
  static CameraControl* Instance() { return instance.Get(); }

  // Scene data
  Handle<Node> player;         ///< the spinner followed; none until SetPlayer
  float smoothSpeed = 0.125f;  ///< follow rate: each physics step closes step x smoothSpeed of the gap
  Handle<Node> camT;           ///< the main camera's node, below the gimbal
  Handle<Camera> cam;          ///< the main camera
  Handle<SpinnerCam> spinnerCam;
  Handle<Node> gimble;  ///< the gimbal between the rig root and the camera
  Handle<WaterSurface> water;

  // Pose state
  bool zoomOut = false;             ///< a pull-back is running
  float speed = 0;                  ///< pull-back speed, units per second
  float zoomOutLeft = 0;            ///< seconds of the pull-back still to run, counted in physics steps
  bool rotate = false;              ///< the orbit is running
  float animDur = 0.4f;             ///< seconds of the blend to the in-match view
  Vec3 cachedPosition{};            ///< the camera's rest position while it shakes
  TweenRef tween1, tween2, tween3;  ///< the intro: rig turn, camera move, gimbal turn
  Vec3 initCamPos{0, 40, 0};
  Vec3 initCamAngle{-45, 0, 0};

  /// Follows `spinner` from now on and puts the spinner rig on it.
  void SetPlayer(Node& spinner);
  /// Pulls the camera back for 0.2 s at value x 5 + 6 units per second.
  void ZoomOut(int value) override;
  /// A heavy impact: 0.3 s at strength 0.4.
  void Shake() override;
  /// A hazard armed: 2 s at strength 0.4.
  void LongShake();
  /// A blast: 0.5 s at strength 0.6.
  void HardShake();

  /// The first mission's intro: the camera, looking straight down, rises to initCamPos while the
  /// rig turns to initCamAngle. Does nothing on later missions.
  void StartAnimSequence();
  /// The menu of later missions: a wider view, a slightly raised gimbal, the orbit.
  void InitialAnim();
  /// Stops the intro and blends to the in-match view of the tuning record over animDur.
  void ShowGameCam();
  /// Rereads the intro pose from the remote values; restarts the intro on the first mission's menu.
  void OnFBDataFetch();

  // MatchCamera
  void FollowPlayer(Node& spinner) override { SetPlayer(spinner); }
  void ShakeLong() override { LongShake(); }
  void ShakeHard() override { HardShake(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<CameraControl> instance;

  void GameStateChanged(GameState state);
  void ShowWonOrbit();
  void ShakeCamera(float duration, float strength);
  void StopIntro();
  bool IsFirstMission() const;
  /// The camera looks straight down.
  void LookStraightDown();
  TweenManager* Tweens() const;

  /// The shakes and their returns still moving the camera.
  std::vector<TweenRef> shakeTweens_;
};

}  // namespace sf
