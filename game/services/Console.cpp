#include "game/services/Console.h"

#include "game/match/ExecutionOrder.h"
#include "game/match/K.h"
#include "game/services/FBAnalytics.h"
#include "game/services/RemoteJson.h"

namespace sf {

Console::Console() { SetExecutionOrder(ExecutionOrder::Console); }

Controllers* Console::GetControllers() {
  Console* c = instance.Get();
  return c ? &c->controllers : nullptr;
}

void Console::Awake() { instance = Handle<Console>(this); }

void Console::Start() {
  controllers = Controllers{};
  SetConsoleValues();
  FBAnalytics::AddOnDataFetch(this, &Console::SetConsoleValues);
}

void Console::OnDestroy() {
  FBAnalytics::RemoveOnDataFetch(this, &Console::SetConsoleValues);
  if (instance.Get() == this) instance.Reset();
}

std::optional<std::vector<WinDiffStep>> Console::ParseWinDiff(std::string_view json) {
  nlohmann::json parsed = ParseBoundedJson(json);
  if (!parsed.is_array() || parsed.empty()) return std::nullopt;
  std::vector<WinDiffStep> out;
  for (const auto& item : parsed) {
    if (!item.is_object()) return std::nullopt;
    auto perc = item.find("perc");
    auto val = item.find("val");
    if (perc == item.end() || val == item.end() || !perc->is_string() || !val->is_string()) return std::nullopt;
    auto p = ParseIntText(perc->get_ref<const std::string&>());
    auto v = ParseFloatText(val->get_ref<const std::string&>());
    if (!p || !v) return std::nullopt;
    out.push_back({*p, *v});
  }
  return out;
}

std::optional<Console::SpinnerData> Console::ParseSpinnerData(std::string_view json) {
  nlohmann::json parsed = ParseBoundedJson(json);
  if (!parsed.is_object()) return std::nullopt;
  auto member = [&](const char* name) -> std::optional<float> {
    auto it = parsed.find(name);
    if (it == parsed.end() || !it->is_string()) return std::nullopt;
    return ParseFloatText(it->get_ref<const std::string&>());
  };
  auto power = member("power"), maxSpeed = member("maxSpeed"), strong = member("strong"),
       impactDur = member("impactDur"), rotationSpeed = member("rotationSpeed");
  if (!power || !maxSpeed || !strong || !impactDur || !rotationSpeed) return std::nullopt;
  return SpinnerData{*power, *maxSpeed, *strong, *impactDur, *rotationSpeed};
}

void Console::SetConsoleValues() {
  using R = K::RemoteConfig;
  Controllers& c = controllers;
  c.camFov = static_cast<float>(FBAnalytics::GetNumber(R::camFov));
  c.camAngle = static_cast<float>(FBAnalytics::GetNumber(R::camAngle));
  c.camPosY = static_cast<float>(FBAnalytics::GetNumber(R::camPosY));
  c.camPosZ = static_cast<float>(FBAnalytics::GetNumber(R::camPosZ));
  c.platformSize = ReadRemote<std::vector<int>>(R::platformSize, FBAnalytics::GetString(R::platformSize),
                                                ParseIntTextList);
  c.enemyImpactAdd = static_cast<float>(FBAnalytics::GetNumber(R::enemyImpactAdd));
  c.playerImpactAdd = static_cast<float>(FBAnalytics::GetNumber(R::playerImpactAdd));
  c.winDiffgamesCount = FBAnalytics::GetNumber(R::winDiffGamesCount);
  c.winDiffAddMaxSpeed =
      ReadRemote<std::vector<WinDiffStep>>(R::winDiffMaxSpeed, FBAnalytics::GetString(R::winDiffMaxSpeed), ParseWinDiff);
  c.winDiffAddStrong =
      ReadRemote<std::vector<WinDiffStep>>(R::winDiffStrong, FBAnalytics::GetString(R::winDiffStrong), ParseWinDiff);
  SpinnerData data = ReadRemote<SpinnerData>(R::spinnerData, FBAnalytics::GetString(R::spinnerData), ParseSpinnerData);
  c.power = data.power;
  c.maxSpeed = data.maxSpeed;
  c.strong = data.strong;
  c.impactDur = data.impactDur;
  c.rotationSpeed = data.rotationSpeed;
}

}  // namespace sf
