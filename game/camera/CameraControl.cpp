#include "game/camera/CameraControl.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/WaterSurface.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/camera/SpinnerCam.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/services/Console.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteRanges.h"

namespace sf {

namespace {
constexpr Vec3 kStraightDown{90, 0, 0};
constexpr float kIntroTurnTime = 1.0f;
constexpr float kIntroMoveTime = 5.0f;

constexpr float kMenuFov = 50;
constexpr Vec3 kMenuGimbal{-5, 0, 0};
constexpr float kOrbitDegreesPerSecond = 20;

constexpr float kMatchWaterSize = 40;

constexpr Vec3 kWonGimbal{-15, 0, 0};
constexpr float kWonGimbalTurnTime = 4.0f;
constexpr float kWonGimbalHeight = -2;
constexpr float kWonGimbalDropTime = 2.0f;
constexpr float kWonFov = 40;
constexpr float kWonFovTime = 4.0f;

/// Below this world height the spinner is falling off the platform: the camera lets it go.
constexpr float kFollowFloor = -0.5f;
constexpr float kZoomOutTime = 0.2f;
/// Less than this left of a pull-back is rounding: the steps that make up 0.2 s have run.
constexpr float kZoomOutTolerance = 1e-4f;

constexpr int kShakeVibrato = 60;
constexpr float kShakeRandomness = 90;
constexpr float kShakeReturnTime = 0.1f;

/// Every camera tween runs in game time, whatever the manager's default is at the moment.
TweenRef InGameTime(TweenRef tween) { return tween.SetUpdate(false); }

TweenRef FieldOfViewTo(TweenManager& tweens, Camera& camera, float end, float duration) {
  Handle<Camera> handle(&camera);
  return InGameTime(tweens
                        .To<float>([handle] { return handle->fieldOfView; },
                                   [handle](const float& v) { handle->fieldOfView = v; }, end, duration)
                        .SetTarget(&camera)
                        .SetLink([handle] { return static_cast<bool>(handle); }));
}

/// Moves only the local height of `node`, leaving its other two coordinates to whoever else moves them.
TweenRef LocalHeightTo(TweenManager& tweens, Node& node, float end, float duration) {
  Handle<Node> handle(&node);
  return InGameTime(tweens
                        .To<float>([handle] { return handle->LocalPosition().y; },
                                   [handle](const float& y) {
                                     Vec3 p = handle->LocalPosition();
                                     p.y = y;
                                     handle->SetLocalPosition(p);
                                   },
                                   end, duration)
                        .SetTarget(&node)
                        .SetLink([handle] { return static_cast<bool>(handle); }));
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

/// Exactly three whole numbers separated by commas ("0,40,0", spaces around them allowed), each in
/// the range of `key`.
std::optional<Vec3> ParseWholeNumberTriple(std::string_view text, std::string_view key) {
  std::array<float, 3> values{};
  size_t count = 0;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view piece = TrimSpaces(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    std::optional<int> number = ParseIntText(piece);
    if (!number || count == values.size() || !InRemoteRange(key, *number)) return std::nullopt;
    values[count++] = static_cast<float>(*number);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (count != values.size()) return std::nullopt;
  return Vec3{values[0], values[1], values[2]};
}

/// The remote pose of `key`; a text that is not three whole numbers gives the built-in default.
Vec3 ReadRemotePose(const char* key) {
  return ReadRemote<Vec3>(key, FBAnalytics::GetString(key),
                          [key](std::string_view text) { return ParseWholeNumberTriple(text, key); });
}
}  // namespace

// --- lifecycle ------------------------------------------------------------------

void CameraControl::Awake() {
  GetWorld().Provide<CameraControl>(*this, this);
  GetWorld().Provide<MatchCamera>(*this, this);
}

void CameraControl::Start() {
  zoomOut = false;
  if (IsFirstMission()) {
    LookStraightDown();
    StartAnimSequence();
  } else {
    InitialAnim();
  }
  GameManager::AddOnGameStateListener(this, &CameraControl::GameStateChanged);
  OnFBDataFetch();
  FBAnalytics::AddOnDataFetch(this, &CameraControl::OnFBDataFetch);
}

void CameraControl::OnDestroy() {
  FBAnalytics::RemoveOnDataFetch(this, &CameraControl::OnFBDataFetch);
  GameManager::RemoveOnGameStateListener(this, &CameraControl::GameStateChanged);
  GetWorld().Withdraw<MatchCamera>(*this);
  GetWorld().Withdraw<CameraControl>(*this);
}

// The orbit: the rig turns about the world's vertical axis at a steady rate of game time.
void CameraControl::Update() {
  if (!rotate) return;
  Node& root = GetNode();
  float degrees = kOrbitDegreesPerSecond * GetWorld().GetClock().DeltaTime();
  root.SetRotation(Quat::AngleAxis(degrees, Vec3::Up()) * root.Rotation());
}

// The follow, once per physics step: the rig closes a share of the gap to the
// spinner, and a running pull-back moves the camera back along its view. The
// pull-back's time is counted in these steps too, so it moves the camera for
// its 0.2 s of steps whatever the frame rate (a wait would end only on a
// frame, taking a frame's worth of steps with it).
void CameraControl::FixedUpdate() {
  float step = GetWorld().GetClock().FixedDeltaTime();
  const bool pulling = zoomOut;
  if (pulling) {
    zoomOutLeft -= step;
    if (zoomOutLeft < kZoomOutTolerance) zoomOut = false;
  }
  Node* spinner = player.Get();
  if (!spinner) return;
  Vec3 target = spinner->Position();
  if (target.y < kFollowFloor) return;
  Node& root = GetNode();
  root.SetPosition(Lerp(root.Position(), target, Clamp01(step * smoothSpeed)));
  if (!pulling) return;
  if (Node* camera = camT.Get()) camera->SetPosition(camera->Position() - camera->Forward() * (speed * step));
}

// --- what the match asks for ---------------------------------------------------------

void CameraControl::SetPlayer(Node& spinner) {
  player = &spinner;
  if (SpinnerCam* rig = spinnerCam.Get()) rig->SetPos(spinner);
}

void CameraControl::ZoomOut(int value) {
  speed = static_cast<float>(value * 5 + 6);
  zoomOut = true;
  zoomOutLeft = kZoomOutTime;  // a pull-back still running is replaced, its end with it
}

void CameraControl::Shake() { ShakeCamera(0.3f, 0.4f); }
void CameraControl::LongShake() { ShakeCamera(2.0f, 0.4f); }
void CameraControl::HardShake() { ShakeCamera(0.5f, 0.6f); }

// A shake starts from the camera's rest position and, once over, glides back
// to it: a pull-back made meanwhile is taken back. A shake that begins while an
// earlier one (or its glide back) still moves the camera keeps the rest
// position it found, so overlapping shakes never leave the camera off its pose.
void CameraControl::ShakeCamera(float duration, float strength) {
  Node* camera = camT.Get();
  TweenManager* tweens = Tweens();
  if (!camera || !tweens) return;
  std::erase_if(shakeTweens_, [](const TweenRef& t) { return !t.IsActive(); });
  if (shakeTweens_.empty()) cachedPosition = camera->LocalPosition();
  Handle<CameraControl> self(this);
  TweenRef shake =
      InGameTime(ShakePosition(*tweens, GetWorld().GetRandom(), *camera, duration,
                               Vec3{strength, strength, strength}, kShakeVibrato, kShakeRandomness, true));
  shake.OnComplete([self] {
    CameraControl* control = self.Get();
    Node* node = control ? control->camT.Get() : nullptr;
    TweenManager* manager = control ? control->Tweens() : nullptr;
    if (!node || !manager) return;
    control->shakeTweens_.push_back(
        InGameTime(LocalMoveTo(*manager, *node, control->cachedPosition, kShakeReturnTime)));
  });
  shakeTweens_.push_back(shake);
}

// --- poses ------------------------------------------------------------------------------

void CameraControl::StartAnimSequence() {
  if (!IsFirstMission()) return;
  rotate = false;
  StopIntro();
  Node* camera = camT.Get();
  Node* gimbal = gimble.Get();
  TweenManager* tweens = Tweens();
  if (!camera || !gimbal || !tweens) {
    Log::Warn("The camera rig is incomplete; the intro does not play");
    return;
  }
  LookStraightDown();
  tween1 = InGameTime(LocalRotateTo(*tweens, GetNode(), Quat::Euler(initCamAngle), kIntroTurnTime));
  tween2 = InGameTime(LocalMoveTo(*tweens, *camera, initCamPos, kIntroMoveTime));
  tween3 = InGameTime(LocalRotateTo(*tweens, *gimbal, Quat::Identity(), kIntroTurnTime));
}

void CameraControl::InitialAnim() {
  if (Camera* camera = cam.Get()) camera->fieldOfView = kMenuFov;
  if (Node* gimbal = gimble.Get()) gimbal->SetLocalEulerAngles(kMenuGimbal);
  rotate = true;
}

void CameraControl::ShowGameCam() {
  StopIntro();
  tween1 = tween2 = tween3 = TweenRef{};
  if (TweenManager* tweens = Tweens()) {
    if (const Controllers* view = Console::GetControllers()) {
      if (Camera* camera = cam.Get()) {
        if (view->camFov > 0 && view->camFov < 180) {
          FieldOfViewTo(*tweens, *camera, view->camFov, animDur);
        } else {
          Log::Warnf("Remote camFov {} is not a field of view; the camera keeps {}", view->camFov,
                     camera->fieldOfView);
        }
      }
      if (Node* camera = camT.Get()) {
        InGameTime(LocalRotateTo(*tweens, *camera, Quat::Euler({view->camAngle, 0, 0}), animDur));
        InGameTime(LocalMoveTo(*tweens, *camera, {0, view->camPosY, view->camPosZ}, animDur));
      }
    } else {
      Log::Warn("No tuning record in this scene; the camera keeps its view and distance");
    }
    if (Node* gimbal = gimble.Get()) InGameTime(LocalRotateTo(*tweens, *gimbal, Quat::Identity(), animDur));
    InGameTime(LocalRotateTo(*tweens, GetNode(), Quat::Identity(), animDur));
  }
  rotate = false;
}

void CameraControl::OnFBDataFetch() {
  initCamPos = ReadRemotePose(K::RemoteConfig::initCamPos);
  initCamAngle = ReadRemotePose(K::RemoteConfig::initCamAngle);
  // The intro belongs to the menu: a fetch that completes once play has begun
  // leaves the match view alone.
  if (IsFirstMission() && GameManager::GetGameState() == GameState::Idle) {
    LookStraightDown();
    StartAnimSequence();
  }
}

void CameraControl::GameStateChanged(GameState state) {
  switch (state) {
    case GameState::Tutorial:
      if (WaterSurface* surface = water.Get()) surface->waveSize = surface->rippleSize = kMatchWaterSize;
      ShowGameCam();
      break;
    case GameState::Won:
      ShowWonOrbit();
      break;
    case GameState::Idle:
    case GameState::Start:
    case GameState::Over:
    case GameState::Pause:
      break;
  }
}

void CameraControl::ShowWonOrbit() {
  rotate = true;
  TweenManager* tweens = Tweens();
  if (!tweens) return;
  if (Node* gimbal = gimble.Get()) {
    InGameTime(LocalRotateTo(*tweens, *gimbal, Quat::Euler(kWonGimbal), kWonGimbalTurnTime));
    LocalHeightTo(*tweens, *gimbal, kWonGimbalHeight, kWonGimbalDropTime);
  }
  if (Camera* camera = cam.Get()) FieldOfViewTo(*tweens, *camera, kWonFov, kWonFovTime);
}

// --- helpers ----------------------------------------------------------------------------

void CameraControl::StopIntro() {
  // Killed without completing: the rig stays where the intro had brought it.
  tween1.Kill();
  tween2.Kill();
  tween3.Kill();
}

bool CameraControl::IsFirstMission() const { return ReadSaved(Prefs(GetWorld()), K::Prefs::MissionId) == 1; }

void CameraControl::LookStraightDown() {
  if (Node* camera = camT.Get()) camera->SetLocalEulerAngles(kStraightDown);
}

TweenManager* CameraControl::Tweens() const { return GetWorld().Find<TweenManager>(); }

}  // namespace sf
