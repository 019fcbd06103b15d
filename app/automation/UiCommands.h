// The automation console's UI commands: `click NAME` taps the centre of the
// named element as a finger would (whatever lies on top there takes the tap),
// `ui NAME` reports what the element shows and where it is, and `type TEXT`
// and `key NAME` type into the focused text field.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterUiCommands(AutomationConsole& console, App& app);

}  // namespace sf
