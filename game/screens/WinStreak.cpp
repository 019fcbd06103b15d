#include "game/screens/WinStreak.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"
#include "game/screens/Metronome.h"

namespace sf {

// A streak of 3 with a best of 12 fills 0.25. A best of 0 returns early to avoid dividing by zero,
// and a streak above the best is held at 1.
float WinStreak::FillFor(int streak, int best) {
  if (best <= 0) return 0;
  return std::clamp(static_cast<float>(streak) / static_cast<float>(best), 0.0f, 1.0f);
}

void WinStreak::Refresh() {
  // A negative (damaged) streak is logged and shown as 0: the keys' range holds them.
  winStreak = ReadSaved(Prefs(GetWorld()), K::Prefs::WinStreak);
  highestWinStreak = ReadSaved(Prefs(GetWorld()), K::Prefs::HighestWinStreak);
  if (Slider* slider = winStreakSlider.Get()) {
    slider->maxValue = static_cast<float>(highestWinStreak);
    slider->SetValue(0);
  }
  if (UiImage* fill = winStreakImage.Get()) fill->fillAmount = 0;
  if (UiText* line = winStreakText.Get()) line->text = winPrefix + "0";
  if (UiText* line = highestWinStreakText.Get()) line->text = bestPrefix + std::to_string(highestWinStreak);
}

void WinStreak::Animate() {
  Refresh();
  if (auto* tweens = GetWorld().Find<TweenManager>()) {
    // Game time, like the count, so bar and number stay in step.
    if (Slider* slider = winStreakSlider.Get()) {
      // The tween's functions hold a plain slider pointer; the link uses this handle to tell
      // whether the slider still exists.
      Handle<Slider> alive(slider);
      tweens
          ->To<float>([slider] { return slider->Value(); }, [slider](const float& v) { slider->SetValue(v); },
                      static_cast<float>(winStreak), kBarSeconds)
          .SetEase(Ease::OutExpo)
          .SetUpdate(false)
          .SetTarget(&slider->GetNode())
          .SetLink([alive] { return static_cast<bool>(alive); });
    }
    if (UiImage* fill = winStreakImage.Get())
      FillTo(*tweens, *fill, FillFor(winStreak, highestWinStreak), kBarSeconds)
          .SetEase(Ease::OutExpo)
          .SetUpdate(false);
  }
  SetWinStreakText(0);
}

void WinStreak::SetWinStreakText(int ws) {
  ShowCount(ws);
  if (ws < winStreak) StartRoutine(CountOn(ws));
}

Routine WinStreak::CountOn(int from) {
  // The values are timed from the start of the count: a frame that passes more than one shows
  // the latest, so the count takes its half second at any frame rate.
  Metronome beat(GetWorld().GetClock(), kCountSeconds / static_cast<double>(winStreak));
  for (int64_t shown = from; shown < winStreak;) {
    co_await beat.Until(shown - from + 1);
    shown = std::min<int64_t>(winStreak, from + beat.Beat());
    ShowCount(static_cast<int>(shown));
  }
}

void WinStreak::ShowCount(int ws) {
  if (UiText* line = winStreakText.Get()) line->text = winPrefix + std::to_string(ws);
}

void WinStreak::Delay(float delay, std::function<void()> action) {
  // The sf:: prefix is needed because this member hides the free function of the same name.
  StartRoutine(sf::Delay(delay, std::move(action)));
}

}  // namespace sf
