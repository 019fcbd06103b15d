/*
 * Copies remote values into one record of tuning numbers. Start fills it once and then subscribes
 * SetConsoleValues to FBAnalytics, so a later data fetch runs the same fill again. The reads go
 * through FBAnalytics, which answers from saved values or defaults until its fetch has completed.
 */
#include "game/services/Console.h"

#include "game/match/ExecutionOrder.h"
#include "game/match/K.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"
#include "game/services/RemoteReads.h"
#include "game/services/TuningReaders.h"

namespace sf {

Console::Console() { SetExecutionOrder(ExecutionOrder::Console); }

Controllers* Console::GetControllers() {
  Console* c = instance.Get();
  // Points into the live Console, so a caller sees later refills through the same pointer but must
  // not keep it past the console's life.
  return c ? &c->controllers : nullptr;
}

void Console::Awake() { GetWorld().Provide<Console>(*this, this); }

void Console::Start() {
  controllers = Controllers{};
  SetConsoleValues();
  FBAnalytics::AddOnDataFetch(this, &Console::SetConsoleValues);
}

void Console::OnDestroy() {
  // Undoes the subscription made in Start, so a fetch that completes after the scene is gone does
  // not call a destroyed object.
  FBAnalytics::RemoveOnDataFetch(this, &Console::SetConsoleValues);
  GetWorld().Withdraw<Console>(*this);
}

void Console::SetConsoleValues() {
  using R = K::RemoteConfig;
  Controllers& c = controllers;
  c.camFov = static_cast<float>(FBAnalytics::GetNumber(R::camFov));
  c.camAngle = static_cast<float>(FBAnalytics::GetNumber(R::camAngle));
  c.camPosY = static_cast<float>(FBAnalytics::GetNumber(R::camPosY));
  c.camPosZ = static_cast<float>(FBAnalytics::GetNumber(R::camPosZ));
  c.platformSize = ReadRemoteIntList(R::platformSize);
  c.enemyImpactAdd = static_cast<float>(FBAnalytics::GetNumber(R::enemyImpactAdd));
  c.playerImpactAdd = static_cast<float>(FBAnalytics::GetNumber(R::playerImpactAdd));
  c.winDiffgamesCount = FBAnalytics::GetNumber(R::winDiffGamesCount);
  auto readWinDiff = [](const char* key) {
    return ReadRemote<std::vector<WinDiffStep>>(
        key, FBAnalytics::GetString(key), [key](std::string_view json) { return ParseWinDiff(json, key); });
  };
  c.winDiffAddMaxSpeed = readWinDiff(R::winDiffMaxSpeed);
  c.winDiffAddStrong = readWinDiff(R::winDiffStrong);
  // One JSON text supplies all five spinner fields, so they change together.
  SpinnerData data =
      ReadRemote<SpinnerData>(R::spinnerData, FBAnalytics::GetString(R::spinnerData), ParseSpinnerData);
  c.power = data.power;
  c.maxSpeed = data.maxSpeed;
  c.strong = data.strong;
  c.impactDur = data.impactDur;
  c.rotationSpeed = data.rotationSpeed;
}

}  // namespace sf
