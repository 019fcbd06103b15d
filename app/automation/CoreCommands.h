// The console commands every build has: frames and time, saved values, scene
// reloads, focus and quit.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterCoreCommands(AutomationConsole& console, App& app);

}  // namespace sf
