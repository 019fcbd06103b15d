#include "game/combat/KillReport.h"

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/combat/KillFeed.h"
#include "game/match/K.h"
#include "game/match/MatchLinks.h"
#include "game/match/SavedNumbers.h"

namespace sf {

std::string KillReport::PlayerName(World& world) {
  std::string name = ReadSaved(Prefs(world), K::Prefs::Name);
  // An empty name also ends up here. Blanks are only tested for, not trimmed: a name with spaces
  // around it is returned with them.
  if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
    Log::Warnf("Saved \"{}\" is blank; the kill feed shows \"{}\"", K::Prefs::Name.key,
               K::Prefs::Name.fallback);
    return K::Prefs::Name.fallback;
  }
  return name;
}

void KillReport::Killed(Color killerColor, const std::string& killer, Color victimColor,
                        const std::string& victim, bool mine, bool meDead) {
  KillFeed::Kill(killerColor, killer, victimColor, victim, mine, meDead);
}

void KillReport::Suicide(Color victimColor, const std::string& victim, bool meDead) {
  // mine is false because no spinner earns this kill.
  KillFeed::Kill(kSuicideColor, kSuicide, victimColor, victim, false, meDead);
}

}  // namespace sf
