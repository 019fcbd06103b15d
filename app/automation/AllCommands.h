// Every command and state field of the automation console, registered in one
// place so the binary and the tests drive the same console.
#pragma once

#include "app/automation/AdsCommands.h"
#include "app/automation/ClockCommand.h"
#include "app/automation/CoreCommands.h"
#include "app/automation/MatchCommands.h"
#include "app/automation/ServiceCommands.h"
#include "app/automation/UiCommands.h"

namespace sf {

inline void RegisterAllCommands(AutomationConsole& console, App& app) {
  RegisterCoreCommands(console, app);
  RegisterMatchCommands(console, app);
  RegisterServiceCommands(console, app);
  RegisterUiCommands(console, app);
  RegisterAdsCommands(console, app);
  RegisterClockCommand(console, app);
}

}  // namespace sf
