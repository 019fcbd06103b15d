/*
 * Keeps the live switches, their icons, the analytics and the saved preferences in step when the
 * player taps a setting. No switch state is held here: vibration is read from the world's Haptics,
 * sound and music from Sound's statics, and the icons and sprites come from the UIManager.
 * RefreshIcons redraws from those live values, so it has to run after a switch has changed.
 */
#include "game/screens/SettingsPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/Sound.h"
#include "game/screens/ScreenElements.h"
#include "game/screens/UIManager.h"

namespace sf {

namespace {
void ShowSwitch(UiImage* icon, bool on, const std::shared_ptr<const Image>& onSprite,
                const std::shared_ptr<const Image>& offSprite) {
  if (icon) icon->sprite = on ? onSprite : offSprite;
}
}  // namespace

void SettingsPanel::Open() { SetShown(ui_.settingsPanel, true); }

void SettingsPanel::Close() { SetShown(ui_.settingsPanel, false); }

bool SettingsPanel::VibrationOn() const {
  const Haptics* haptics = ui_.GetWorld().Find<Haptics>();
  return haptics && haptics->IsEnabled();
}

void SettingsPanel::RefreshIcons() {
  ShowSwitch(ui_.vibrateImage.Get(), VibrationOn(), ui_.vibrateOn, ui_.vibrateOff);
  ShowSwitch(ui_.soundImage.Get(), Sound::soundOn, ui_.soundOn, ui_.soundOff);
  ShowSwitch(ui_.musicImage.Get(), Sound::musicOn, ui_.musicOn, ui_.musicOff);
}

void SettingsPanel::ToggleVibration() {
  World& world = ui_.GetWorld();
  Haptics* haptics = world.Find<Haptics>();
  bool on = !VibrationOn();
  // The switch is set before RefreshIcons, which asks VibrationOn again instead of being handed
  // `on`.
  if (haptics) haptics->SetEnabled(on);
  LogEvent(world, on ? K::Analytics::Vibration_enabled : K::Analytics::Vibration_disabled);
  RefreshIcons();
  Prefs(world).SetInt(K::Prefs::Vibrate, on ? 1 : 0);
}

void SettingsPanel::ToggleSound() {
  World& world = ui_.GetWorld();
  // Flipped first, because the event, the icon and the saved number below all read the new value.
  Sound::soundOn = !Sound::soundOn;
  LogEvent(world, Sound::soundOn ? K::Analytics::Sound_enabled : K::Analytics::sound_disabled);
  RefreshIcons();
  Prefs(world).SetInt(K::Prefs::Sound, Sound::soundOn ? 1 : 0);
}

}  // namespace sf
