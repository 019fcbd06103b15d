// FBAnalytics: the game's single gateway to the remote-configuration and
// analytics service. It owns the table of remote keys with their defaults,
// fetches the remote values once per launch, tells the data-fetched listeners
// when that fetch has completed, answers the three getters from the fetched
// values (cached in the settings store for the next launch) or, until the
// fetch completes, from that cache or the defaults, and delivers analytics
// events, queueing their names until the fetch has completed. It lives for the
// whole run: a copy made by a later scene load destroys itself at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/ProvidedInstance.h"
#include "game/match/MatchLinks.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/RemoteValue.h"

namespace sf {

class FBAnalytics final : public Behaviour, public AnalyticsGateway {
 public:
  FBAnalytics();
  static FBAnalytics* Instance() { return instance.Get(); }

  RemoteValues defaults;
  bool initialised = false;
  EventList<> OnDataFetch;
  std::vector<std::string> queuedEvents;

  // Static operations on the live instance.
  static int GetNumber(const std::string& key);
  static std::string GetString(const std::string& key);
  static bool GetBoolean(const std::string& key);
  template <class C>
  static void AddOnDataFetch(C* owner, void (C::*callback)()) {
    if (auto* fb = Instance()) fb->OnDataFetch.Add(owner, callback);
  }
  template <class C>
  static void RemoveOnDataFetch(C* owner, void (C::*callback)()) {
    if (auto* fb = Instance()) fb->OnDataFetch.Remove(owner, callback);
  }
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const EventParams& payload);
  static void LogEvent(const std::string& eventName, const std::string& payload,
                       const std::string& payloadValue);
  static void GDPR(bool status);

  // AnalyticsGateway, for the match spine.
  void SendEvent(const std::string& eventName, const EventParams& payload) override;
  void SetConsent(bool status) override { GDPR(status); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// The outcome handler of the launch's fetch (public so a service stand-in's tests can drive it).
  void FetchComplete(FetchOutcome outcome);

 private:
  static inline ProvidedInstance<FBAnalytics> instance;
  void SetupDefaults();
  void SetupRemoteConfig();
  void Send(const std::string& eventName, const EventParams* payload);
  const RemoteValue* DefaultOf(const std::string& key, RemoteValue::Kind kind, const char* getter) const;
  RemoteConfigService* Service() const;
  bool isCopy_ = false;
};

}  // namespace sf
