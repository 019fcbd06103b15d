#include "app/automation/UiCommands.h"

#include <map>

#include "app/automation/AutomationConsole.h"
#include "engine/app/App.h"
#include "engine/ui/UiQuery.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;

/// Frames a finger stays down for a tap, then the frames for the release to be handled.
constexpr int kTapHoldFrames = 2;
constexpr int kAfterReleaseFrames = 2;

const Node& RequireUi(App& app, const CommandArgs& a) {
  const std::string& name = a.Word(0, "NAME");
  const Node* node = FindUi(app.GetWorld(), name);
  if (!node) throw CommandError("there is no UI element named '" + name + "'");
  return *node;
}

Json Pair(Vec2 v) { return Json::array({v.x, v.y}); }

Json Report(const UiSnapshot& s) {
  Json j;
  j["name"] = s.name;
  j["visible"] = s.onScreen;
  j["active"] = s.visibleInHierarchy;
  j["interactable"] = s.interactable;
  j["reachable"] = s.reachableAtCenter;
  j["text"] = s.text;
  j["anchoredPosition"] = Pair(s.anchoredPosition);
  j["scale"] = Pair(s.scale);
  j["center"] = Pair(s.screenCenter);
  return j;
}

void RunFrames(App& app, int frames) {
  for (int i = 0; i < frames && !app.QuitRequested(); ++i) app.Step();
}
}  // namespace

void RegisterUiCommands(AutomationConsole& console, App& app) {
  console.Register("click", "click NAME: tap the centre of the named UI element", [&app](const CommandArgs& a, Json& r) {
    UiSnapshot s = Describe(RequireUi(app, a));
    if (!s.onScreen) throw CommandError("'" + s.name + "' is not on screen");
    // A finger: down for a couple of frames at the centre, then up. Whatever covers
    // the element there (a modal panel) takes the tap, as it would on a phone.
    app.Script().Press(s.screenCenter);
    for (int i = 1; i < kTapHoldFrames; ++i) app.Script().MoveTo(s.screenCenter);
    app.Script().Release();
    RunFrames(app, kTapHoldFrames + kAfterReleaseFrames);
    r["element"] = Report(s);
    r["reachable"] = s.reachableAtCenter;
  });
  console.Register("ui", "ui NAME: what the named UI element shows and where", [&app](const CommandArgs& a, Json& r) {
    Json report = Report(Describe(RequireUi(app, a)));
    for (auto& [key, value] : report.items()) r[key] = value;
  });
  console.Register("type", "type TEXT: type text into the focused field", [&app](const CommandArgs& a, Json& r) {
    if (a.rest.empty()) throw CommandError("TEXT is missing");
    app.Script().Text(a.rest);
    RunFrames(app, 2);
    r["typed"] = a.rest;
  });
  static const std::map<std::string, Key> kKeys = {
      {"enter", Key::Return}, {"escape", Key::Escape}, {"backspace", Key::Backspace}};
  console.Register("key", "key enter|escape|backspace: press a key", [&app](const CommandArgs& a, Json& r) {
    const std::string& name = a.Word(0, "NAME");
    auto it = kKeys.find(name);
    if (it == kKeys.end()) throw CommandError("unknown key '" + name + "' (enter, escape or backspace)");
    app.Script().KeyPress(it->second);
    RunFrames(app, 2);
    r["key"] = name;
  });
}

}  // namespace sf
