// SpinForWinManager: the prize wheel's button on the home screen and the
// wheel's 12-hour lock. The lock starts the moment a spin starts and is saved
// as the UTC second the wheel opens again ("SpinForWinTime"), so it survives
// scene loads and restarts and follows the device clock: a scene start works
// out the time left from the saved moment. While locked the button takes no
// taps and shows the time left as HH:MM:SS, counting down once a second of
// game time; at zero the button is usable again. A saved moment that is empty
// or not a number counts as an open wheel (with a log line). One lives in each
// game scene; the static Instance is the live one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/render/Image.h"

namespace sf {

class Button;
class Node;
class SpinForWin;
class UiImage;
class UiText;

class SpinForWinManager final : public Behaviour {
 public:
  static SpinForWinManager* Instance() { return instance.Get(); }

  // Scene data
  Handle<UiImage> spinToWinImage, spinToWinFrame;
  std::shared_ptr<const Image> goldSTW, goldFrame;
  Handle<SpinForWin> spinForWin;  ///< the panel; shown by the button
  Handle<Node> timer;             ///< the countdown, shown while locked
  Handle<UiText> timerText;
  Handle<Button> spinForWinButton;

  int timeRemainingHours = 12;
  int64_t timeRemaining = 0;  ///< seconds until the wheel opens; 0 or less: open

  /// Reads the lock from the saved moment and sets the button.
  void CheckTime();
  /// The wheel button: shows the panel unless the wheel is locked.
  void ShowSpinForWin();
  /// Starts the 12-hour lock (a spin has started).
  void SpinL();
  /// The countdown, one second of game time per step, the seconds counted from its start.
  Routine Timer();
  /// The current UTC time in whole seconds.
  static int64_t Time();
  /// `seconds` as hours, minutes and seconds, two digits each ("12:00:00"); hours count on past 24.
  static std::string CountdownText(int64_t seconds);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<SpinForWinManager> instance;
  void ShowLocked(bool locked);
  void StartCountdown();
  RoutineHandle countdown_;
};

}  // namespace sf
