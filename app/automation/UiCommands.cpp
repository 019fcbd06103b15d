/*
 * Drives and inspects the UI by element name for the console. Lookups go through one helper that
 * throws when the name is unknown, and snapshots and layout reports are turned into JSON by the
 * two Report overloads. Commands that act send scripted input to the app, so they need frames to
 * run before the effect shows, while the inspecting ones leave the frame as it stands.
 */
#include "app/automation/UiCommands.h"

#include <map>

#include "app/automation/AutomationConsole.h"
#include "app/automation/FingerTap.h"
#include "engine/app/App.h"
#include "engine/core/BehaviourCast.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiQuery.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;

// Never returns a missing element: an unknown name becomes a CommandError. The reference points
// into the live world, so use it before stepping further frames, which may destroy the node.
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
  // An element without text gets null here, not false or 0: "fits": false means that there is a
  // text and it does not fit.
  j["fits"] = s.hasText ? Json(s.textFits) : Json();
  j["lines"] = s.hasText ? Json(s.textLines) : Json();
  j["cut"] = s.hasText ? Json(s.textCut) : Json();
  j["anchoredPosition"] = Pair(s.anchoredPosition);
  j["scale"] = Pair(s.scale);
  j["center"] = Pair(s.screenCenter);
  return j;
}

const char* KindName(UiLayoutIssue::Kind kind) {
  switch (kind) {
    case UiLayoutIssue::Kind::Overflow:
      return "overflow";
    case UiLayoutIssue::Kind::Wrapped:
      return "wrapped";
    case UiLayoutIssue::Kind::OffScreen:
      return "offScreen";
    case UiLayoutIssue::Kind::Covered:
      return "covered";
    case UiLayoutIssue::Kind::Overlap:
      return "overlap";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers that check
  // enum switches can point out a kind added later.
  return "";
}

Json Report(const UiLayoutReport& report) {
  Json j;
  j["passed"] = report.Ok();
  Json issues = Json::array();
  for (const UiLayoutIssue& issue : report.issues) {
    Json i;
    i["kind"] = KindName(issue.kind);
    i["element"] = issue.element;
    // The key is left out when no second element is involved, so readers must test for it.
    if (!issue.other.empty()) i["other"] = issue.other;
    i["message"] = issue.Describe();
    issues.push_back(i);
  }
  j["issues"] = issues;
  j["cut"] = report.cut;
  j["texts"] = report.texts;
  j["controls"] = report.controls;
  return j;
}

/// The text field that takes typed text now, or null.
const InputField* FocusedField(App& app) {
  const UiEventSystem* events = UiEventSystem::Of(app.GetWorld());
  // Being selected is not enough: the field must also report that it has the focus, or typed text
  // would have no taker.
  const InputField* field = events ? BehaviourCast<InputField>(events->Selected()) : nullptr;
  return field && field->IsFocused() ? field : nullptr;
}

// Stops early once the app wants to quit, so fewer than `frames` may run.
void RunFrames(App& app, int frames) {
  for (int i = 0; i < frames && !app.QuitRequested(); ++i) app.Step();
}
}  // namespace

void RegisterUiCommands(AutomationConsole& console, App& app) {
  console.Register("click", "click NAME: tap the centre of the named UI element", 1,
                   [&app](const CommandArgs& a, Json& r) {
                     int waited = WaitUntilUncovered(app);
                     // Looked up after the wait and described before the tap: the centre is the
                     // current one, and the reply shows the element as it was when tapped, even if
                     // the tap hides or removes it.
                     UiSnapshot s = Describe(RequireUi(app, a));
                     if (!s.onScreen) throw CommandError("'" + s.name + "' is not on screen");
                     // Whatever covers the element at its centre (a modal panel) takes the tap.
                     TapAt(app, s.screenCenter);
                     r["element"] = Report(s);
                     // A covered element does not make the command fail. The caller learns from
                     // false here that something else was on top at the centre.
                     r["reachable"] = s.reachableAtCenter;
                     if (waited > 0) r["waitedFrames"] = waited;
                   });
  console.Register("ui", "ui NAME: what the named UI element shows and where", 1,
                   [&app](const CommandArgs& a, Json& r) {
                     // Kept in a named variable because items() refers to the object it walks;
                     // calling it on the temporary would leave the loop with a dangling reference.
                     Json report = Report(Describe(RequireUi(app, a)));
                     for (auto& [key, value] : report.items()) r[key] = value;
                   });
  console.Register("layout",
                   "layout [NAME...]: what is wrong with the screen as it stands; NAMEs must be on screen",
                   kAnyWords, [&app](const CommandArgs& a, Json& r) {
                     Json report = Report(CheckLayout(app.GetWorld(), a.words));
                     for (auto& [key, value] : report.items()) r[key] = value;
                   });
  console.Register("type", "type TEXT: type text into the focused field", kAnyWords,
                   [&app](const CommandArgs& a, Json& r) {
                     if (a.rest.empty()) throw CommandError("TEXT is missing");
                     // Checked before any input is scripted, so a refused command leaves no text
                     // behind for a later field.
                     if (!FocusedField(app)) throw CommandError("no text field is focused (click one first)");
                     app.Script().Text(a.rest);
                     RunFrames(app, 2);
                     r["typed"] = a.rest;
                   });
  // Static, so the map outlives this function and the handler below can use it without capturing
  // it. A key added here also belongs in the help text and the error message.
  static const std::map<std::string, Key> kKeys = {
      {"enter", Key::Return}, {"escape", Key::Escape}, {"backspace", Key::Backspace}};
  console.Register("key", "key enter|escape|backspace: press a key", 1,
                   [&app](const CommandArgs& a, Json& r) {
                     const std::string& name = a.Word(0, "NAME");
                     auto it = kKeys.find(name);
                     if (it == kKeys.end())
                       throw CommandError("unknown key '" + name + "' (enter, escape or backspace)");
                     // Unlike typing, this asks for no focused field, so escape can be pressed at
                     // any time.
                     app.Script().KeyPress(it->second);
                     RunFrames(app, 2);
                     r["key"] = name;
                   });
}

}  // namespace sf
