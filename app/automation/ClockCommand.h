// The automation console's clock: `clock SECONDS` stops the game's wall clock
// (K::Time, whole UTC seconds since 1970) at that second, so cooldowns and
// the prize wheel's lock can be checked at any moment, forwards or back;
// `clock real` hands it back to the system clock; `clock` reads it. The set
// clock stays where it was put until it is set again.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterClockCommand(AutomationConsole& console, App& app);

}  // namespace sf
