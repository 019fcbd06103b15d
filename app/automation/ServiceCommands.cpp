/*
 * Lets the console look at the platform services without changing them. One command checks a key
 * against the table of defaults and then asks the running service for its value; the other puts
 * the delivered events from the log beside the names still queued in the service.
 */
#include "app/automation/ServiceCommands.h"

#include "app/automation/AutomationConsole.h"
#include "engine/app/App.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteDefaults.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;
}

void RegisterServiceCommands(AutomationConsole& console, App& app) {
  console.Register("remote", "remote KEY", 1, [](const CommandArgs& a, Json& r) {
    const std::string& key = a.Word(0, "KEY");
    // The default does two jobs: it rejects unknown keys, and its kind picks the getter, so a
    // number arrives as a JSON number and not as text.
    const RemoteValue* def = RemoteDefault(key);
    if (!def) throw CommandError("'" + key + "' is not a remote key");
    if (!FBAnalytics::Instance()) throw CommandError("the remote configuration is not running");
    r["key"] = key;
    if (def->GetKind() == RemoteValue::Kind::Number) {
      r["value"] = FBAnalytics::GetNumber(key);
    } else {
      r["value"] = FBAnalytics::GetString(key);
    }
    r["initialised"] = FBAnalytics::Instance()->initialised;
  });

  console.Register("events", "events", 0, [&app](const CommandArgs&, Json& r) {
    Json delivered = Json::array();
    if (auto* log = app.GetWorld().Find<AnalyticsLog>()) {
      r["count"] = log->DeliveredCount();
      for (const DeliveredEvent& e : log->Recent()) {
        Json params = Json::object();
        for (auto& [k, v] : e.params) params[k] = v;
        delivered.push_back(Json{{"time", e.time}, {"name", e.name}, {"params", params}});
      }
    } else {
      r["count"] = 0;
    }
    r["delivered"] = delivered;
    Json queued = Json::array();
    // Without a service the reply still holds an empty "queued" array, as a missing log gives
    // count 0 and an empty "delivered".
    if (auto* fb = FBAnalytics::Instance())
      for (auto& name : fb->queuedEvents) queued.push_back(name);
    r["queued"] = queued;
  });
}

}  // namespace sf
