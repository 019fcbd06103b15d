/*
 * Serves remote settings and sends analytics events through one object that lives across scenes.
 * Awake loads the defaults and asks the service to check its dependencies; if they are available,
 * SetupRemoteConfig starts a fetch whose outcome reaches FetchComplete. A successful fetch sets
 * initialised, which switches the class over: the getters then ask the service and save the answer
 * in prefs, where before they read prefs with the default as fallback, and Send then delivers
 * events where before it queued their names.
 */
#include "game/services/FBAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/match/ExecutionOrder.h"
#include "game/services/RemoteDefaults.h"
#include "game/services/RemoteJson.h"

namespace sf {

namespace {
constexpr const char* kConfigPrefix = "[RemoteConfig] ";
constexpr const char* kEventPrefix = "[Analytics] LogEvent: ";
}  // namespace

FBAnalytics::FBAnalytics() { SetExecutionOrder(ExecutionOrder::Services); }

RemoteConfigService* FBAnalytics::Service() const { return GetWorld().Find<RemoteConfigService>(); }

// --- start-up ----------------------------------------------------------------

void FBAnalytics::Awake() {
  if (instance) {
    // Keeps this copy from pumping the service in Update or withdrawing the live object's
    // registrations in OnDestroy.
    isCopy_ = true;
    GetWorld().Destroy(&GetNode());
    return;
  }
  GetWorld().DontDestroyOnLoad(GetNode());
  GetWorld().Provide<FBAnalytics>(*this, this);
  GetWorld().Provide<AnalyticsGateway>(*this, this);
  // Loaded before the service is looked up, so the getters have their fallbacks even when this
  // launch has no service.
  SetupDefaults();
  queuedEvents.clear();

  RemoteConfigService* service = Service();
  if (!service) {
    Log::Error(std::string(kConfigPrefix) +
               "no remote configuration service; using defaults for this launch");
    return;
  }
  // The answer may come after this object is gone; the handle then yields null and the answer is
  // dropped.
  Handle<FBAnalytics> self(this);
  service->CheckAndFixDependencies([self](DependencyStatus status) {
    FBAnalytics* fb = self.Get();
    if (!fb) return;
    if (status == DependencyStatus::Available) {
      fb->SetupRemoteConfig();
    } else {
      Log::Error(std::string(kConfigPrefix) +
                 "Could not resolve all dependencies: " + DependencyStatusName(status));
    }
  });
}

void FBAnalytics::SetupDefaults() { defaults = RemoteDefaultTable(); }

void FBAnalytics::SetupRemoteConfig() {
  RemoteConfigService* service = Service();
  if (!service) return;
  service->SetDefaults(defaults);
  service->SetSettings(0, 0);
  Handle<FBAnalytics> self(this);
  service->Fetch([self](FetchOutcome outcome) {
    if (auto* fb = self.Get()) fb->FetchComplete(outcome);
  });
}

void FBAnalytics::Update() {
  if (isCopy_) return;
  // Unscaled time lets the service go on working while the game clock is stopped.
  if (RemoteConfigService* service = Service()) service->Pump(GetWorld().GetClock().UnscaledTime());
}

void FBAnalytics::OnDestroy() {
  if (isCopy_) return;
  GetWorld().Withdraw<AnalyticsGateway>(*this);
  GetWorld().Withdraw<FBAnalytics>(*this);
}

void FBAnalytics::FetchComplete(FetchOutcome outcome) {
  if (outcome == FetchOutcome::Cancelled) {
    Log::Debug("Fetch canceled.");
  } else if (outcome == FetchOutcome::Faulted) {
    Log::Debug("Fetch encountered an error.");
  } else {
    Log::Debug("Fetch completed successfully!");
    Log::Debug(std::string("data fetch callback null: ") + (OnDataFetch.Empty() ? "True" : "False"));
    // Set before the queue is sent, because Send would otherwise put the names back in the queue.
    initialised = true;
    if (!queuedEvents.empty()) {
      // Moved out first so the loop walks a list that Send cannot touch; the clear gives the
      // moved-from vector a known empty state.
      std::vector<std::string> queued = std::move(queuedEvents);
      queuedEvents.clear();
      for (const std::string& name : queued) Send(name, nullptr);
    }
    OnDataFetch.Invoke();
  }

  // The status report below runs after every outcome, cancelled and faulted included, but only a
  // Success status activates the fetched data.
  RemoteConfigService* service = Service();
  if (!service) return;
  FetchInfo info = service->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
      Log::Debug("Latest Fetch call still pending.");
      break;
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        Log::Debug("Fetch throttled until " + FormatUtc(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        Log::Debug("Fetch failed for unknown reason");
      }
      break;
    case LastFetchStatus::Success:
      service->Activate();
      Log::Debug(
          fmt::format("Remote data loaded and ready (last fetch time {}).", FormatUtc(info.fetchTime)));
      break;
  }
}

// --- getters -----------------------------------------------------------------

const RemoteValue* FBAnalytics::DefaultOf(const std::string& key, RemoteValue::Kind kind,
                                          const char* getter) const {
  // The first entry with this key decides. A key of the wrong kind or without a default logs an
  // error that names the getter and gives null, which the getters turn into a fallback of 0, an
  // empty string or false.
  for (auto& [k, v] : defaults) {
    if (k != key) continue;
    // A Number default also serves GetBoolean, but a Boolean default does not serve GetNumber.
    if (v.GetKind() != kind &&
        !(kind == RemoteValue::Kind::Boolean && v.GetKind() == RemoteValue::Kind::Number)) {
      Log::Errorf("{}{} is not a key for {}", kConfigPrefix, key, getter);
      return nullptr;
    }
    return &v;
  }
  Log::Errorf("{}{} has no default; {} answers nothing", kConfigPrefix, key, getter);
  return nullptr;
}

// Without a live instance the answer is 0. Otherwise both branches pass the raw number and a
// fallback through UsableRemoteNumber, and its result is what the caller gets. For example, with a
// default of 5 and nothing saved, a read before the fetch passes 5 as both value and fallback.
int FBAnalytics::GetNumber(const std::string& key) {
  FBAnalytics* fb = Instance();
  if (!fb) return 0;
  SettingsStore& prefs = Prefs(fb->GetWorld());
  int value = 0;
  const char* source;
  RemoteConfigService* service = fb->Service();
  if (fb->initialised && service) {
    const RemoteValue* def = RemoteDefault(key);
    const int fallback =
        def && def->GetKind() == RemoteValue::Kind::Number ? static_cast<int>(def->LongValue()) : 0;
    value = UsableRemoteNumber(key, service->GetValue(key), fallback);
    // Saved so that the next launch can answer with this number before its own fetch completes.
    prefs.SetInt(key, value);
    source = " fetched value: ";
  } else {
    // The cache is outside input too (an older build may have stored anything there).
    const RemoteValue* def = fb->DefaultOf(key, RemoteValue::Kind::Number, "GetNumber");
    const int fallback = def ? static_cast<int>(def->LongValue()) : 0;
    value = UsableRemoteNumber(key, RemoteValue(static_cast<int64_t>(prefs.GetInt(key, fallback))), fallback);
    source = " saved value: ";
  }
  Log::Debug(std::string(kConfigPrefix) + key + source + std::to_string(value));
  return value;
}

std::string FBAnalytics::GetString(const std::string& key) {
  FBAnalytics* fb = Instance();
  if (!fb) return {};
  SettingsStore& prefs = Prefs(fb->GetWorld());
  std::string value;
  const char* source;
  RemoteConfigService* service = fb->Service();
  if (fb->initialised && service) {
    value = service->GetValue(key).StringValue();
    prefs.SetString(key, value);
    source = " fetched value: ";
  } else {
    const RemoteValue* def = fb->DefaultOf(key, RemoteValue::Kind::Text, "GetString");
    // A saved string wins over the default; with neither, the answer is empty.
    value = prefs.GetString(key, def ? def->StringValue() : std::string());
    source = " saved value: ";
  }
  Log::Debug(std::string(kConfigPrefix) + key + source + value);
  return value;
}

bool FBAnalytics::GetBoolean(const std::string& key) {
  FBAnalytics* fb = Instance();
  if (!fb) return false;
  SettingsStore& prefs = Prefs(fb->GetWorld());
  bool value = false;
  const char* source;
  RemoteConfigService* service = fb->Service();
  if (fb->initialised && service) {
    value = service->GetValue(key).BooleanValue();
    prefs.SetInt(key, value ? 1 : 0);
    source = " fetched value: ";
  } else {
    const RemoteValue* def = fb->DefaultOf(key, RemoteValue::Kind::Boolean, "GetBoolean");
    // Booleans are saved as 1 or 0, and only 1 reads as true: a saved 2 gives false, while a true
    // default with nothing saved gives 1 and so true.
    value = prefs.GetInt(key, def && def->BooleanValue() ? 1 : 0) == 1;
    source = " saved value: ";
  }
  Log::Debug(std::string(kConfigPrefix) + key + source + (value ? "True" : "False"));
  return value;
}

// --- events ------------------------------------------------------------------

void FBAnalytics::Send(const std::string& eventName, const EventParams* payload) {
  if (!initialised) {
    // Only the name is queued, so FetchComplete later sends it with empty parameters.
    queuedEvents.push_back(eventName);
    return;
  }
  Log::Debug(kEventPrefix + eventName);
  if (RemoteConfigService* service = Service())
    service->LogEvent(eventName, payload ? *payload : EventParams{});
}

void FBAnalytics::LogEvent(const std::string& eventName) {
  if (auto* fb = Instance()) fb->Send(eventName, nullptr);
}

void FBAnalytics::LogEvent(const std::string& eventName, const EventParams& payload) {
  if (auto* fb = Instance()) fb->Send(eventName, &payload);
}

void FBAnalytics::LogEvent(const std::string& eventName, const std::string& payload,
                           const std::string& payloadValue) {
  FBAnalytics* fb = Instance();
  if (!fb) return;
  EventParams one{{payload, payloadValue}};
  fb->Send(eventName, &one);
}

void FBAnalytics::SendEvent(const std::string& eventName, const EventParams& payload) {
  Send(eventName, payload.empty() ? nullptr : &payload);
}

void FBAnalytics::GDPR(bool status) {
  Log::Debugf("{}consent {}", kConfigPrefix, status ? "given" : "refused");
}

}  // namespace sf
