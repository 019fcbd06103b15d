// Stand-ins for the parts of the game the match spine calls into, recording
// every call so tests can check what the spine asked for. Each is a behaviour
// on a node of its own that stands in for its interface while it lives: it
// answers ahead of the real part, which the scenes still build and provide.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/match/MatchLinks.h"

namespace sf::test {

template <class Interface>
class Provided : public Behaviour, public Interface {
 public:
  void Awake() override { GetWorld().template ProvideStandIn<Interface>(*this, this); }
  void OnDestroy() override { GetWorld().template Withdraw<Interface>(*this); }
};

class FakeScreens final : public Provided<MatchScreens> {
 public:
  std::vector<std::string> calls;
  void ShowRank() override { calls.push_back("Rank"); }
  void ShowKills(int count) override { calls.push_back("Kills " + std::to_string(count)); }
  void ShowResumeTimer() override { calls.push_back("ShowTimer"); }
  void MarkReviveUsed() override { calls.push_back("ReviveUsed"); }
  void ShowKilledBy(const std::string& killer) override { calls.push_back("KilledBy " + killer); }
};

class FakeConsent final : public Provided<ConsentDialog> {
 public:
  int shown = 0;
  std::function<void(bool)> answer;
  void AskConsent(std::function<void(bool)> onAnswer) override {
    ++shown;
    answer = std::move(onAnswer);
  }
};

class FakeAnalytics final : public Provided<AnalyticsGateway> {
 public:
  struct Event {
    std::string name;
    EventParams params;
  };
  std::vector<Event> events;
  std::vector<bool> consent;
  void SendEvent(const std::string& eventName, const EventParams& payload) override {
    events.push_back({eventName, payload});
  }
  void SetConsent(bool status) override { consent.push_back(status); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
  }
};

/// Rewarded videos: `available` decides whether ShowVideo succeeds; the test finishes the
/// video with Finish(true/false).
class FakeAds final : public Provided<RewardedVideos> {
 public:
  bool available = true;
  int shown = 0;
  std::vector<bool> consent;
  std::function<void(bool)> pending;
  bool ShowVideo(std::function<void(bool)> onDone) override {
    if (!available) return false;
    ++shown;
    pending = std::move(onDone);
    return true;
  }
  void SetConsent(bool status) override { consent.push_back(status); }
  void Finish(bool rewarded) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(rewarded);
  }
};

class FakeSpawner final : public Provided<MatchSpawner> {
 public:
  int skips = 0;
  void SkipToNextLevel() override { ++skips; }
};

class FakePlayer final : public Provided<RevivablePlayer> {
 public:
  int revives = 0;
  void RevivePlayer() override { ++revives; }
};

/// Creates a node with one fake on it, in the active scene, or kept across scene loads.
template <class T>
T& AddFake(World& world, bool persistent = false) {
  Node& node = world.CreateNode("Fake");
  if (persistent) world.DontDestroyOnLoad(node);
  return node.AddBehaviour<T>();
}

}  // namespace sf::test
