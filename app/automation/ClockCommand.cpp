/*
 * Registers a console command that swaps the time source behind K::Time and then reports the time
 * now in force and whether it is a set one. The flag is shared by the whole process.
 */
#include "app/automation/ClockCommand.h"

#include <cstdint>

#include "app/automation/AutomationConsole.h"
#include "game/match/K.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;
constexpr const char* kUsage = "clock [SECONDS | real]";
constexpr long long kLastSecond = 253402300799LL;  // 9999-12-31 23:59:59 UTC
bool clockSet = false;
}  // namespace

void RegisterClockCommand(AutomationConsole& console, App& /*app*/) {
  console.Register("clock", kUsage, 1, [](const CommandArgs& a, Json& r) {
    if (a.Count() > 0) {
      if (a.Word(0, "SECONDS") == "real") {
        K::SetTimeSource(nullptr);
        clockSet = false;
      } else {
        int64_t seconds = a.Integer(0, "SECONDS", 0, kLastSecond);
        // The second is captured by value because the source is called long after this handler has
        // returned.
        K::SetTimeSource([seconds] { return seconds; });
        clockSet = true;
      }
    }
    r["time"] = K::Time();
    r["set"] = clockSet;
  });
}

}  // namespace sf
