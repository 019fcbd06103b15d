// The web build's entry: the game on the page's canvas. The page (web/index.html)
// passes its options, fetches the remote values into the game's file system
// and loads the navigation module; then this builds the app on the browser's
// backends, boots the game scene and lets the browser's animation frames run
// the loop. The page's automation hook (window.spinfall.command) reaches the
// same console as the desktop's --automation through spinfall_command.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FrameStats.h"
#include "app/ServiceStandIns.h"
#include "app/automation/AllCommands.h"
#include "app/automation/AutomationConsole.h"
#include "app/web/PageOptions.h"
#include "content/Scenes.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/platform/web/WebAudioDevice.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebEventSource.h"
#include "engine/platform/web/WebVibration.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

// Tells the page a frame is on the canvas (the first one resolves spinfall.ready).
// clang-format off
EM_JS(void, sf_page_frame_drawn, (), {
  if (Module.onSpinfallFrame) Module.onSpinfallFrame();
});
// clang-format on

// clang-format off
EM_JS(void, sf_page_failed, (const char* message), {
  if (Module.onSpinfallFailure) Module.onSpinfallFailure(UTF8ToString(message));
});
// clang-format on

/// Everything the running page keeps: the browser's loop calls back into it after main returns.
struct Page {
  std::unique_ptr<sf::ServiceStandIns> standIns;
  std::unique_ptr<sf::App> app;
  sf::AutomationConsole console;
  sf::FrameStats stats;
  double lastFrame = 0;
  double bootStart = 0;
  std::string answer;
};

Page* gPage = nullptr;

void Frame(void* user) {
  Page& page = *static_cast<Page*>(user);
  const double start = emscripten_get_now();
  const double interval = page.lastFrame > 0 ? start - page.lastFrame : 0;
  page.lastFrame = start;
  page.app->Step(interval / 1000.0);  // real time, as the desktop window's loop
  page.stats.Add(interval, emscripten_get_now() - start);
  if (interval == 0)
    sf::Log::Infof("page: the first frame took {:.0f} ms, {:.0f} ms after main began",
                   emscripten_get_now() - start, emscripten_get_now() - page.bootStart);
  sf_page_frame_drawn();
}

int Fail(const std::string& message) {
  sf::Log::Errorf("{}", message);
  sf_page_failed(message.c_str());
  return 1;
}

}  // namespace

extern "C" {

/// Runs one automation console line and returns its answer (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* spinfall_command(const char* line) {
  if (!gPage) return R"({"ok":false,"error":"the game has not started"})";
  // The frames a command runs happen inside this call: the browser shows only the last.
  gPage->app->SetDrawing(false);
  gPage->answer = gPage->console.Execute(line ? line : "");
  gPage->app->SetDrawing(true);
  gPage->app->Render();
  if (gPage->answer.empty()) gPage->answer = R"({"ok":true})";
  return gPage->answer.c_str();
}

/// The frame figures since the last reset (see FrameStats); `reset` starts a new count after.
EMSCRIPTEN_KEEPALIVE const char* spinfall_stats(int reset) {
  if (!gPage) return "{}";
  gPage->answer = gPage->stats.Json();
  if (reset) gPage->stats.Reset();
  return gPage->answer.c_str();
}
}

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  sf::PageOptions options = sf::PageOptions::Read(arguments);
  sf::Log::SetLevel(options.logLevel);

  const double bootStart = emscripten_get_now();
  std::string error;
  auto canvas = sf::WebCanvas::Create("#canvas", &error);
  if (!canvas) return Fail("Spinfall needs WebGL2: " + error);
  sf::WebCanvas& canvasRef = *canvas;
  sf::AppBackends backends;
  backends.renderer = std::make_unique<sf::GlRenderer>();  // the canvas' context is current
  auto events = std::make_unique<sf::WebEventSource>(canvasRef);
  sf::WebEventSource& eventsRef = *events;
  backends.input = std::move(events);
  backends.display = std::move(canvas);
  if (auto audio = sf::WebAudioDevice::Open(&error))
    backends.audio = std::move(audio);
  else
    sf::Log::Warnf("No sound: {}; the game plays silently", error);
  backends.haptics = std::make_unique<sf::WebVibration>();

  sf::AppConfig config;
  config.headless = false;
  config.dataDir = "/spinfall";  // names nothing in the browser: the page's storage holds the progress
  config.seed = options.seed;
  sf::ServiceOptions services;
  if (!options.remoteConfigFile.empty()) services.remoteConfigFile = options.remoteConfigFile;
  services.analyticsLog = "-";  // standard output: the page shows each line and logs it
  services.adsMode = options.ads;
  services.seed = options.seed;

  auto* page = new Page();  // lives as long as the page
  page->bootStart = bootStart;
  page->standIns = std::make_unique<sf::ServiceStandIns>(services);
  page->app = std::make_unique<sf::App>(config, std::move(backends));
  sf::App& app = *page->app;
  eventsRef.onFocus = [&app](bool focus) { app.SetFocus(focus); };
  page->standIns->Register(app.GetWorld());
  sf::RegisterScenes(app.GetWorld());
  app.Boot(sf::Scenes::Game);
  sf::Log::Infof("page: the game scene was built in {:.0f} ms", emscripten_get_now() - bootStart);
  sf::RegisterAllCommands(page->console, app);
  gPage = page;
  emscripten_set_main_loop_arg(Frame, page, 0, EM_TRUE);
  return 0;
}
