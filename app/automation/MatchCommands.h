// Console commands and state fields of the match spine: the game state, the
// mission and wallet, and the game manager's operations that the screens'
// controls call.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterMatchCommands(AutomationConsole& console, App& app);

}  // namespace sf
