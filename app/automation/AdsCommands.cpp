/*
 * Registers one console command and one state field that act on the simulated ad network found in
 * the app's world. The command picks its branch by the first word, changes the network, runs a
 * frame where a result has to be delivered, and then describes the network and the game's adapter
 * in the reply. Failed preconditions are thrown as CommandError, which the console turns into an
 * error answer.
 */
#include "app/automation/AdsCommands.h"

#include "app/automation/AutomationConsole.h"
#include "engine/app/App.h"
#include "game/services/Ads_SDK.h"
#include "game/services/SimulatedAdNetwork.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;

constexpr const char* kUsage = "ads [ready 0|1 | watch | close | error | mode ready|none|flaky|instant]";
constexpr const char* kConsoleError = "simulated error from the automation console";

SimulatedAdNetwork& RequireNetwork(App& app) {
  auto* network = app.GetWorld().Find<SimulatedAdNetwork>();
  if (!network) throw CommandError("the simulated ad network is not running");
  return *network;
}

SimulatedAdNetwork& RequireVideo(App& app) {
  SimulatedAdNetwork& network = RequireNetwork(app);
  if (!network.IsShowing()) throw CommandError("no video is on screen");
  return network;
}

/// Where the videos stand: the network's side and the game's adapter.
void Describe(SimulatedAdNetwork& network, Json& r) {
  r["mode"] = SimulatedAdNetwork::ModeName(network.Mode());
  r["ready"] = network.IsRewardedVideoLoaded();
  r["showing"] = network.IsShowing();
  r["secondsLeft"] = network.SecondsLeft();
  r["rewardEarned"] = network.RewardEarned();
  // Without an adapter both fields are still present, as null, so a script can tell "no adapter"
  // from false.
  if (Ads_SDK* sdk = Ads_SDK::Instance()) {
    r["listenersTold"] = sdk->isRVLoaded;
    r["rewarded"] = sdk->rewarded;
  } else {
    r["listenersTold"] = nullptr;
    r["rewarded"] = nullptr;
  }
}

/// One frame, in which the network delivers what the command caused.
void Deliver(App& app) {
  if (!app.QuitRequested()) app.Step();
}
}  // namespace

void RegisterAdsCommands(AutomationConsole& console, App& app) {
  console.AddStateField("videoReady", [&app] {
    auto* network = app.GetWorld().Find<SimulatedAdNetwork>();
    return network ? Json(network->IsRewardedVideoLoaded()) : Json(nullptr);
  });

  console.Register("ads", kUsage, 2, [&app](const CommandArgs& a, Json& r) {
    // The console itself allows two words for the sake of ready and mode, so the other operations
    // refuse a second one here: "ads watch now" fails before any video is touched.
    std::string op = a.Count() > 0 ? a.Word(0, "operation") : "";
    // ready and mode take a word; the others none.
    if (op != "ready" && op != "mode") a.NothingAfter(1);
    if (op.empty()) {
      Describe(RequireNetwork(app), r);
    } else if (op == "ready") {
      SimulatedAdNetwork& network = RequireNetwork(app);
      network.SetReady(a.Integer(1, "0|1", 0, 1) == 1);
      Describe(network, r);
    } else if (op == "watch") {
      RequireVideo(app).WatchToEnd();
      // The frame has to run before Describe, or the answer would show the state before delivery.
      // The network is then looked up again instead of keeping a reference across the frame.
      Deliver(app);
      Describe(RequireNetwork(app), r);
    } else if (op == "close") {
      RequireVideo(app).CloseVideo();
      Deliver(app);
      Describe(RequireNetwork(app), r);
    } else if (op == "error") {
      // Unlike watch and close, this needs only a running network, not a video on screen.
      RequireNetwork(app).FailVideo(kConsoleError);
      Deliver(app);
      Describe(RequireNetwork(app), r);
    } else if (op == "mode") {
      const std::string& name = a.Word(1, "MODE");
      // The name is checked before the network is looked up, so a misspelt mode is reported as
      // such even when no network runs.
      auto mode = SimulatedAdNetwork::ParseMode(name);
      if (!mode) throw CommandError("unknown ad mode '" + name + "' (ready, none, flaky or instant)");
      SimulatedAdNetwork& network = RequireNetwork(app);
      network.SetMode(*mode);
      Describe(network, r);
    } else {
      throw CommandError("unknown ads operation '" + op + "'");
    }
  });
}

}  // namespace sf
