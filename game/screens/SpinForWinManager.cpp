/*
 * A scene start and a fresh spin both lead to the same locked state: timeRemaining above zero, the
 * button off and a single Timer routine running. The countdown lowers timeRemaining, and the panel
 * opens only once it is zero or less. The saved moment is written when a lock starts or is cut
 * short, not by the countdown, so the next scene start works from the clock and not from where the
 * count stopped.
 */
#include "game/screens/SpinForWinManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/Metronome.h"
#include "game/screens/SpinForWin.h"

namespace sf {

namespace {
constexpr int64_t kSecondsPerHour = 3600;
}

void SpinForWinManager::Awake() { GetWorld().Provide<SpinForWinManager>(*this, this); }

void SpinForWinManager::Start() {
  if (spinToWinImage && goldSTW) spinToWinImage->sprite = goldSTW;
  if (spinToWinFrame && goldFrame) spinToWinFrame->sprite = goldFrame;
  // Must come before CheckTime, which measures the longest possible lock with it; it replaces any
  // value the scene set.
  timeRemainingHours = 12;
  CheckTime();
}

void SpinForWinManager::OnDestroy() { GetWorld().Withdraw<SpinForWinManager>(*this); }

int64_t SpinForWinManager::Time() { return K::Time(); }

std::string SpinForWinManager::CountdownText(int64_t seconds) {
  // A negative time shows as 00:00:00; 3725 gives 01:02:05, and 360000 gives 100:00:00.
  if (seconds < 0) seconds = 0;
  int64_t hours = seconds / kSecondsPerHour;
  return (hours > 99 ? std::to_string(hours) : FormatD2(static_cast<int>(hours))) + ":" +
         FormatD2(static_cast<int>(seconds / 60 % 60)) + ":" + FormatD2(static_cast<int>(seconds % 60));
}

void SpinForWinManager::CheckTime() {
  std::string saved = ReadSaved(Prefs(GetWorld()), K::Prefs::SpinForWinTime);
  timeRemaining = 0;
  if (!saved.empty()) {
    if (std::optional<int64_t> opensAt = ParseSavedTime(K::Prefs::SpinForWinTime, saved)) {
      int64_t now = std::clamp<int64_t>(Time(), 0, Saved::kLatestTime);
      timeRemaining = *opensAt - now;
      // No spin locks the wheel for longer than one lock: a time further off comes from a clock set
      // back or a damaged value. It is saved back shortened, so the wheel opens at last.
      const int64_t longest = static_cast<int64_t>(timeRemainingHours) * kSecondsPerHour;
      if (timeRemaining > longest) {
        Log::Warnf(
            "SpinForWinManager: the saved '{}' opens the wheel {} s from now, past the {} h of a "
            "lock; it opens in {} h",
            K::Prefs::SpinForWinTime.key, timeRemaining, timeRemainingHours, timeRemainingHours);
        timeRemaining = longest;
        // With a 12-hour lock, 50000 s left becomes 43200. Saving the shortened moment lets later
        // scene starts go on from it instead of cutting to a full 12 hours again.
        Prefs(GetWorld()).SetString(K::Prefs::SpinForWinTime, std::to_string(now + timeRemaining));
      }
    } else {
      Log::Warnf("SpinForWinManager: the saved '{}' is '{}', not a time; the wheel is open",
                 K::Prefs::SpinForWinTime.key, Log::Shortened(saved));
    }
  }
  // An earlier countdown must end even if the wheel is now open, or it would go on changing
  // timeRemaining.
  StopRoutine(countdown_);
  ShowLocked(timeRemaining > 0);
  if (timeRemaining > 0) StartCountdown();
}

void SpinForWinManager::ShowSpinForWin() {
  if (timeRemaining > 0) return;
  if (!spinForWin) {
    Log::Warn("SpinForWinManager: the scene has no prize wheel panel");
    return;
  }
  if (spinForWin->GetNode().ActiveSelf()) return;  // already open
  spinForWin->GetNode().SetActive(true);
  LogEvent(GetWorld(), K::Analytics::spin_to_win_open);
}

void SpinForWinManager::SpinL() {
  // Set before StartCountdown, because Timer ends at once when nothing remains.
  timeRemaining = static_cast<int64_t>(timeRemainingHours) * kSecondsPerHour;
  Prefs(GetWorld()).SetString(K::Prefs::SpinForWinTime, std::to_string(Time() + timeRemaining));
  ShowLocked(true);
  StartCountdown();
}

void SpinForWinManager::StartCountdown() {
  // Two running timers would both subtract from timeRemaining and count down at double speed.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Timer());
}

Routine SpinForWinManager::Timer() {
  if (timeRemaining <= 0) co_return;
  if (timerText) timerText->text = CountdownText(timeRemaining);
  // Seconds counted from the start, so no frame's overrun slows the countdown down.
  Metronome seconds(GetWorld().GetClock(), 1);
  for (int64_t counted = 0;;) {
    co_await seconds.Until(counted + 1);
    int64_t passed = seconds.Beat();
    // Takes off every second since the last wake: if counted is 4 and Beat gives 7, 3 come off.
    timeRemaining -= passed - counted;
    counted = passed;
    if (timeRemaining <= 0) {
      ShowLocked(false);
      co_return;
    }
    if (timerText) timerText->text = CountdownText(timeRemaining);
  }
}

// Changes only what is shown; callers keep timeRemaining in step themselves.
void SpinForWinManager::ShowLocked(bool locked) {
  if (spinForWinButton) spinForWinButton->interactable = !locked;
  if (timer) timer->SetActive(locked);
}

}  // namespace sf
