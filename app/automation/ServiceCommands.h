// Console commands of the platform services: what the remote-value getters
// answer now, and the analytics events delivered and queued so far.
#pragma once

namespace sf {

class App;
class AutomationConsole;

void RegisterServiceCommands(AutomationConsole& console, App& app);

}  // namespace sf
