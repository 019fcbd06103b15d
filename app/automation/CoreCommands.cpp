#include "app/automation/CoreCommands.h"

#include <charconv>
#include <stdexcept>

#include "app/automation/AutomationConsole.h"
#include "app/automation/FrameBudget.h"
#include "engine/app/App.h"

namespace sf {

namespace {
using Json = AutomationConsole::Json;

constexpr long long kMaxFrames = 10'000'000;

void Timing(App& app, Json& reply) {
  const Clock& clock = app.GetWorld().GetClock();
  reply["frame"] = clock.FrameCount();
  reply["time"] = clock.Time();
  reply["realtime"] = clock.UnscaledTime();
  reply["timeScale"] = clock.TimeScale();
}

/// A value typed after setpref: a JSON string literal or text is a string; a whole number an int.
SettingsValue ParsePrefValue(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"') {
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_string()) throw CommandError("a quoted value must be a valid JSON string");
    return parsed.get<std::string>();
  }
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  bool wholeNumber = end == text.data() + text.size();
  if (ec == std::errc{} && wholeNumber) return v;
  // Saved numbers are 32-bit: storing a bigger one as text would leave the
  // game reading its default while the answer looked like success.
  if (ec == std::errc::result_out_of_range && wholeNumber)
    throw CommandError("VALUE " + text + " does not fit a saved whole number (quote it to save it as text)");
  return text;
}
}  // namespace

void RegisterCoreCommands(AutomationConsole& console, App& app) {
  console.Register("step", "step [FRAMES]", 1, [&app](const CommandArgs& a, Json& r) {
    long long frames = a.Count() > 0 ? a.Integer(0, "FRAMES", 0, kMaxFrames) : 1;
    long long ran = 0;
    for (; ran < frames && !app.QuitRequested(); ++ran) app.Step();
    r["frames"] = ran;
    Timing(app, r);
  });

  console.Register("run", "run SECONDS", 1, [&app](const CommandArgs& a, Json& r) {
    double seconds = a.Number(0, "SECONDS", 0, 86400);
    // While game time is frozen, stop after the frame budget, so a frozen game cannot hang the console.
    double before = app.GetWorld().GetClock().Time();
    r["frames"] = app.RunGameTime(seconds, FrameBudget(app, seconds));
    r["frozen"] = app.GetWorld().GetClock().Time() - before + 1e-6 < seconds;
    Timing(app, r);
  });

  console.Register("pref", "pref KEY", 1, [&app](const CommandArgs& a, Json& r) {
    const std::string& key = a.Word(0, "KEY");
    r["key"] = key;
    auto raw = app.Store().Raw(key);
    if (!raw) {
      r["value"] = nullptr;
    } else if (auto* i = std::get_if<int>(&*raw)) {
      r["value"] = *i;
    } else {
      r["value"] = std::get<std::string>(*raw);
    }
  });

  console.Register("setpref", "setpref KEY VALUE", kAnyWords, [&app](const CommandArgs& a, Json& r) {
    const std::string& key = a.Word(0, "KEY");
    std::string text = a.RestAfter(1);
    if (text.empty()) throw CommandError("missing VALUE");
    SettingsValue value = ParsePrefValue(text);
    r["key"] = key;
    if (auto* i = std::get_if<int>(&value)) {
      app.Store().SetInt(key, *i);
      r["value"] = *i;
    } else {
      app.Store().SetString(key, std::get<std::string>(value));
      r["value"] = std::get<std::string>(value);
    }
    if (std::string unsaved = app.Store().UnsavedReason(key); !unsaved.empty())
      throw std::runtime_error("the value is kept for this session but could not be saved: " + unsaved);
  });

  console.Register("reload", "reload", 0, [&app](const CommandArgs&, Json& r) {
    World& world = app.GetWorld();
    world.Scenes().LoadScene(world.Scenes().ActiveScene().BuildIndex());
    app.Step();  // the load happens at the end of this frame
    app.Step();  // and the new scene's objects start in the next
    r["scene"] = world.Scenes().ActiveScene().Name();
    Timing(app, r);
  });

  console.Register("focus", "focus on|off", 1, [&app](const CommandArgs& a, Json& r) {
    const std::string& w = a.Word(0, "on|off");
    if (w != "on" && w != "off") throw CommandError("focus takes on or off");
    app.SetFocus(w == "on");
    r["focus"] = w == "on";
  });

  console.Register("quit", "quit", 0, [&app, &console](const CommandArgs&, Json&) {
    app.GetWorld().Quit();
    console.RequestStop();
  });

  console.Register("state", "state", 0, [&app, &console](const CommandArgs&, Json& r) {
    r["scene"] = app.GetWorld().Scenes().ActiveScene().Name();
    Timing(app, r);
    console.FillState(r);
  });
}

}  // namespace sf
