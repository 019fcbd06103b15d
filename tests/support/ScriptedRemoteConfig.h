// ScriptedRemoteConfig: a remote-configuration service for tests. The test
// decides the dependency status, the fetch outcome and the last-fetch
// information, sets the fetched values, and chooses when completions arrive:
// automatically on the next Pump (the default) or only when it calls
// DeliverFetch(). Every call the game makes is recorded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/services/RemoteConfigService.h"

namespace sf::test {

class ScriptedRemoteConfig final : public RemoteConfigService {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  FetchOutcome outcome = FetchOutcome::Completed;
  FetchInfo info{LastFetchStatus::Success, FetchFailureReason::Invalid, 0, 1'700'000'000};
  std::map<std::string, RemoteValue> fetched;  ///< what the fetch brings
  bool autoDeliver = true;                     ///< complete the fetch on the next Pump

  // What the game did.
  int dependencyChecks = 0, fetches = 0, activations = 0;
  RemoteValues defaults;
  std::vector<std::pair<int, int>> settings;
  struct Sent {
    std::string name;
    EventParams params;
  };
  std::vector<Sent> events;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    ++dependencyChecks;
    pending_.push_back([this, done = std::move(done)] { done(dependencyStatus); });
  }
  void SetDefaults(const RemoteValues& d) override { defaults = d; }
  void SetSettings(int timeoutMs, int intervalMs) override { settings.emplace_back(timeoutMs, intervalMs); }
  void Fetch(std::function<void(FetchOutcome)> done) override {
    ++fetches;
    fetchDone_ = std::move(done);
  }
  FetchInfo Info() const override { return info; }
  void Activate() override {
    ++activations;
    activated_ = true;
  }
  RemoteValue GetValue(const std::string& key) const override {
    if (auto it = fetched.find(key); it != fetched.end()) return it->second;
    for (auto& [k, v] : defaults)
      if (k == key) return v;
    return RemoteValue(std::string());
  }
  void LogEvent(const std::string& name, const EventParams& params) override {
    events.push_back({name, params});
  }
  void Pump(double) override {
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& f : due) f();
    if (autoDeliver) DeliverFetch();
  }

  /// Completes the pending fetch (if any) with `outcome`.
  void DeliverFetch() {
    if (!fetchDone_) return;
    auto done = std::move(fetchDone_);
    fetchDone_ = nullptr;
    done(outcome);
  }
  bool FetchPending() const { return static_cast<bool>(fetchDone_); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
  }

 private:
  std::vector<std::function<void()>> pending_;
  std::function<void(FetchOutcome)> fetchDone_;
  bool activated_ = false;
};

}  // namespace sf::test
