// spinfall: the game's command line. Picks the mode (window, headless,
// automation console), the data folder and the seed, boots the game scene and
// runs the loop.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/DataFolder.h"
#include "app/FrameStats.h"
#include "app/ServiceStandIns.h"
#include "app/automation/AllCommands.h"
#include "app/automation/AutomationConsole.h"
#include "app/automation/ScreenshotCommand.h"
#include "app/autoplay/AutoplayRunner.h"
#include "app/autoplay/PilotProfile.h"
#include "app/desktop/DesktopBackends.h"
#include "app/lab/LabRun.h"
#include "content/Scenes.h"
#include "engine/app/App.h"
#include "engine/core/DecimalText.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "game/match/GameManager.h"
#include "game/match/K.h"
#include "game/match/SavedNumbers.h"
#include "game/scenes/TransitionSettingsReader.h"
#include "game/services/SimulatedAdNetwork.h"

namespace {

struct Options {
  bool headless = false;
  bool automation = false;
  bool autoplay = false;
  int matches = 1;
  std::string dataDir;
  uint64_t seed = 1;
  int frames = 600;
  std::string logLevel = "warn";
  std::string remoteConfig;
  std::string analyticsLog;
  std::string screenshot;
  std::string script;
  std::string ads = "ready";
  std::string transition;
  std::string size;             // "WxH", empty: the portrait phone window
  sf::FrameTiming frameTiming;  // headless runs only: a window runs in real time
  // autoplay as the balance lab plays it
  std::string profiles = "expert";
  std::string missions;
  int planOffset = 0;
  std::string records;
};

/// "A-B" with 1 <= A <= B: the missions a lab run cycles through.
bool ParseMissions(const std::string& text, int& first, int& last) {
  // The first dash splits the text, so "-3-5" leaves an empty first number, on which stoi throws,
  // and the answer is false.
  size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  try {
    size_t used = 0;
    first = std::stoi(text.substr(0, dash), &used);
    // stoi stops quietly at the first character that is no digit, so the count it used must match
    // the whole piece: in "5x-12" it uses 1 of 2 characters and the text is refused.
    if (used != dash) return false;
    last = std::stoi(text.substr(dash + 1), &used);
    if (used != text.size() - dash - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  // Both numbers may already have been written when this is false, so a caller must not rely on
  // them after a failure. "3--5" ends here, as -5 is below 3.
  return first >= 1 && last >= first && last <= 100000;
}

constexpr int kSmallestSide = 200, kLargestSide = 8192;  // pixels

/// "WxH" (also "WXH"): the window's width and height in pixels, each from 200 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find_first_of("xX");
  // Both sides need at least one character, so "x960" and "540x" are refused.
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
  // Checking each character keeps out signs, spaces and a second x, which stoi would accept or
  // ignore: "540x960x2" fails at its last x.
  for (size_t i = 0; i < text.size(); ++i)
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  try {
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
  } catch (const std::exception&) {
    return false;  // more digits than an int holds
  }
  return width >= kSmallestSide && width <= kLargestSide && height >= kSmallestSide && height <= kLargestSide;
}

/// The size option's check, for CLI11.
std::string CheckSize(const std::string& text) {
  // CLI11 takes an empty string as a pass and other text as the error to show. The parsed numbers
  // are dropped here, and main parses the text again when it needs them.
  int width = 0, height = 0;
  return ParseSize(text, width, height) ? std::string()
                                        : "the size is WxH in pixels, each side from 200 to 8192";
}

/// The missions option's check, for CLI11: an empty answer is fine.
std::string CheckMissions(const std::string& text) {
  int first = 0, last = 0;
  return ParseMissions(text, first, last) ? std::string() : "missions are given as A-B with 1 <= A <= B";
}

/// The seed option's check, for CLI11: a whole number a 64-bit seed holds, never clamped.
std::string CheckSeed(const std::string& text) {
  uint64_t seed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return !text.empty() && error == std::errc() && end == text.data() + text.size()
             ? std::string()
             : "the seed is a whole number from 0 to 18446744073709551615";
}

/// The check of a file the game reads or writes as data, for CLI11: a FIFO or a device would
/// block the open or is not data, so only a regular file (or, to write, none yet) is taken.
std::string CheckRegularFile(const std::string& text) {
  std::string why = sf::WhyNotARegularFile(text);
  return why.empty() ? std::string() : text + ": " + why;
}

/// The profiles option's check, for CLI11.
std::string CheckProfiles(const std::string& text) {
  return sf::PilotProfile::List(text) ? std::string()
                                      : "profiles are a comma-separated list of expert, newcomer, idle";
}

constexpr double kMostJitter = sf::FrameTiming::kMostJitter;

/// True when all of `text` is one decimal number from `least` to `most` (NaN is neither).
bool ParseNumberIn(const std::string& text, double least, double most) {
  double value = 0;
  return sf::ReadDecimal(text, value) && value >= least && value <= most;
}

/// The frame rate option's check, for CLI11.
std::string CheckFrameRate(const std::string& text) {
  return ParseNumberIn(text, sf::FrameTiming::kSlowestRate, sf::FrameTiming::kFastestRate)
             ? std::string()
             : fmt::format("the frame rate is frames per second, from {:g} to {:g}",
                           sf::FrameTiming::kSlowestRate, sf::FrameTiming::kFastestRate);
}

/// The frame jitter option's check, for CLI11.
std::string CheckFrameJitter(const std::string& text) {
  return ParseNumberIn(text, 0, kMostJitter)
             ? std::string()
             : fmt::format("the frame jitter is a number from 0 (steady frames) to {:g}", kMostJitter);
}

/// --frame-rate and --frame-jitter, on the game's command line and on the lab's.
void AddFrameTimingOptions(CLI::App& command, sf::FrameTiming& frames) {
  const sf::FrameTiming steady;
  command
      .add_option("--frame-rate", frames.rate,
                  fmt::format("Frames a second of a headless run, from {:g} to {:g} (default {:g}); a window "
                              "runs in real time",
                              sf::FrameTiming::kSlowestRate, sf::FrameTiming::kFastestRate, steady.rate))
      ->check(CheckFrameRate);
  command
      .add_option(
          "--frame-jitter", frames.jitter,
          fmt::format("How far each headless frame's time strays from 1/rate, 0 to {:g} (default {:g}), "
                      "with now and then a long frame of {:g}-{:g} ms; a seed replays the same frames",
                      kMostJitter, steady.jitter, 1000 * sf::FrameTiming::kLongFrameShortest,
                      1000 * sf::FrameTiming::kLongFrameLongest))
      ->check(CheckFrameJitter);
}

// Stands in for the frame count when a screenshot run has no --frames; the default of 600 in
// Options serves the plain headless run.
constexpr int kScreenshotFrames = 120;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A variable that is set but empty counts as no display. This looks at the environment alone;
// opening the window can still fail afterwards.
bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

/// Plays the game headless for a number of frames and prints where it stands.
int RunHeadless(sf::App& app, int frames) {
  // With 0 frames nothing is stepped and the summary shows the state right after boot. The frame
  // count printed comes from the world's clock, so an early quit shows there.
  for (int i = 0; i < frames && !app.QuitRequested(); ++i) app.Step();
  sf::AutomationConsole::Json summary;
  summary["state"] = std::string(sf::GameStateName(sf::GameManager::GetGameState()));
  summary["mission"] = sf::ReadSaved(app.Store(), sf::K::Prefs::MissionId);
  summary["coins"] = sf::ReadSaved(app.Store(), sf::K::Prefs::Coins);
  summary["frames"] = app.GetWorld().GetClock().FrameCount();
  std::cout << summary.dump() << std::endl;
  return 0;
}

int RunAutoplay(sf::App& app, const Options& o) {
  app.Step();  // the scene's first frame: every object has started
  sf::AutoplayPlan plan;
  plan.seed = o.seed;
  plan.profiles = sf::PilotProfile::List(o.profiles).value_or(plan.profiles);
  if (!o.missions.empty()) ParseMissions(o.missions, plan.missionFirst, plan.missionLast);
  plan.planOffset = o.planOffset;
  std::ofstream records;
  if (!o.records.empty()) {
    records.open(o.records, std::ios::trunc);
    if (!records) {
      std::cerr << "spinfall: cannot write the records to " << o.records << ": " << std::strerror(errno)
                << std::endl;
      return 1;
    }
    plan.records = &records;
  }
  sf::AutoplayRunner runner(app, std::cout, isatty(STDERR_FILENO) == 1, plan);
  runner.Run(o.matches);
  if (!records.is_open()) return 0;
  records.close();  // the last rows reach the disk here, or fail to
  if (!records) {
    std::cerr << "spinfall: could not write every record to " << o.records << " (is the disk full?)"
              << std::endl;
    return 1;
  }
  return 0;
}

/// `spinfall lab`: seeded autoplay matches in several processes, a CSV and a report.
int RunLabCommand(sf::LabOptions lab, const std::string& missions) {
  // The text was checked when it was parsed, or is main's own default of 1-30, so the result needs
  // no test.
  if (!missions.empty()) ParseMissions(missions, lab.missionFirst, lab.missionLast);
  std::error_code error;
  // On Linux this link names the running binary by its full path, so the jobs run the same program
  // whatever the current folder or argv[0] is.
  lab.program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) {
    std::cerr << "spinfall: cannot find the game's own program to run the lab: " << error.message()
              << std::endl;
    return 1;
  }
  return sf::RunLab(lab, std::cerr);
}

/// The window's loop: one frame per display refresh (vsync), at most 60 a second, in real time.
/// At quit, the session's frame times go to the log (info level).
int RunWindowed(sf::App& app, const sf::Desktop& desktop) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  app.Step();
  sf::OpenSound(desktop);  // the first frame is on screen: now the sound card
  sf::FrameStats stats;
  auto last = Clock::now();
  while (!app.QuitRequested()) {
    auto start = Clock::now();
    app.Step(std::chrono::duration<double>(start - last).count());
    stats.Add(ms(start - last), ms(Clock::now() - start));
    last = start;
    auto frameEnd =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);  // no vsync, or minimised
  }
  sf::Log::Infof("window: {}", stats.Line());
  return 0;
}

/// Runs the automation script (answers on standard output), then `frames` frames, and writes a PNG.
int RunScreenshot(sf::App& app, const sf::Desktop& desktop, const Options& o, int frames) {
  // The first frame runs before sound and commands, so the script finds a scene whose objects have
  // started.
  app.Step();
  sf::OpenSound(desktop);
  sf::AutomationConsole console;
  sf::RegisterAllCommands(console, app);
  sf::RegisterScreenshotCommand(console, app);
  if (!o.script.empty()) {
    std::ifstream script(o.script);
    // A script that cannot be read ends the run before a picture is taken, as the picture would
    // show the wrong state.
    if (!script) {
      std::cerr << "spinfall: cannot read the script " << o.script << std::endl;
      return 1;
    }
    console.Run(script, std::cout);
  }
  // These frames let what the script began play on before the picture. A quit request ends them
  // early, but the screenshot is still tried.
  for (int i = 0; i < frames && !app.QuitRequested(); ++i) app.Step();
  std::string error;
  if (!sf::TakeScreenshot(app, o.screenshot, &error)) {
    std::cerr << "spinfall: " << error << std::endl;
    return 1;
  }
  return 0;
}

// Runs until standard input ends or the console stops, and returns 0 whatever the commands
// answered; a caller must read the answers to learn of failures.
int RunAutomation(sf::App& app) {
  // The scene's first frame runs before the first command: every object has
  // started (listeners registered, the player's spinner placed) when the
  // script begins.
  app.Step();
  sf::AutomationConsole console;
  sf::RegisterAllCommands(console, app);
  console.Run(std::cin, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Spinfall: steer your spinning top, knock the others off the shrinking platform."};
  cli.set_version_flag("--version", std::string("spinfall ") + SPINFALL_VERSION);
  Options o;
  cli.add_flag("--headless", o.headless, "Run without a window or sound (automation, simulation, tests)");
  cli.add_flag(
      "--automation", o.automation,
      "Headless: read one command per line on stdin, answer one JSON object per line (docs/automation.md)");
  cli.add_option("--data-dir", o.dataDir, "Folder for saved progress (default $XDG_DATA_HOME/spinfall)")
      ->envname("SPINFALL_DATA_DIR");
  cli.add_option("--seed", o.seed, "Seed of the random generator: the same seed repeats a headless run")
      ->check(CheckSeed);
  cli.add_flag("--autoplay", o.autoplay,
               "Headless: an autopilot plays matches; one line per match and a summary");
  cli.add_option("--matches", o.matches, "With --autoplay: how many matches to play (default 1)")
      ->check(CLI::Range(1, 1'000'000));
  cli.add_option("--frames", o.frames,
                 "Headless without automation: frames to run before printing the result")
      ->check(CLI::Range(0, 100'000'000));
  cli.add_option("--log-level", o.logLevel, "debug, info, warn, error or off (default warn)")
      ->check(CLI::IsMember({"debug", "info", "warn", "error", "off"}));
  cli.add_option("--remote-config", o.remoteConfig, "JSON file of remote values the game fetches at start");
  cli.add_option("--ads", o.ads,
                 "Rewarded videos of the simulated ad network: ready, none, flaky or instant (default ready)")
      ->check(CLI::IsMember({"ready", "none", "flaky", "instant"}));
  cli.add_option(
      "--screenshot", o.screenshot,
      "Run windowed, optionally feed --script, render --frames frames (default 120) and write a PNG here");
  cli.add_option("--size", o.size,
                 "Window size WxH in pixels (default 540x960); headless runs lay out for it too")
      ->check(CheckSize);
  cli.add_option(
      "--transition", o.transition,
      "Scene transitions to try instead of the game's: a JSON object or a JSON file (docs/transitions.md)");
  cli.add_option("--script", o.script, "With --screenshot: automation commands to run first, one per line")
      ->check(CLI::ExistingFile)
      ->check(CheckRegularFile);
  cli.add_option("--analytics-log", o.analyticsLog,
                 "Where analytics events go: a file, or - for standard output (standard error with "
                 "--automation); default analytics.jsonl in the data folder");
  cli.add_option("--profile", o.profiles,
                 "With --autoplay: the autopilot's profiles, taken in turn (expert, newcomer, idle)")
      ->check(CheckProfiles);
  cli.add_option("--missions", o.missions, "With --autoplay: play missions A-B in turn instead of climbing")
      ->check(CheckMissions);
  cli.add_option("--plan-offset", o.planOffset,
                 "With --autoplay: where this run's first match stands in the plan of profiles and missions "
                 "(the lab's jobs share one plan)")
      ->check(CLI::Range(0, 1'000'000));
  cli.add_option("--records", o.records,
                 "With --autoplay: write one CSV row per match here, a regular file (docs/balance.md)")
      ->check(CheckRegularFile);
  AddFrameTimingOptions(cli, o.frameTiming);

  sf::LabOptions lab;
  std::string labMissions = "1-30";
  CLI::App* labCommand = cli.add_subcommand(
      "lab", "The balance lab: seeded autoplay matches side by side, a CSV and a report (docs/balance.md)");
  labCommand->add_option("--matches", lab.matches, "How many matches (default 300)")
      ->check(CLI::Range(1, 1'000'000));
  labCommand->add_option("--jobs", lab.jobs, "Processes side by side (default 8)")->check(CLI::Range(1, 256));
  labCommand
      ->add_option("--seed", lab.seed, "Seed of the first process; the others take the next ones (default 1)")
      ->check(CheckSeed);
  labCommand->add_option("--missions", labMissions, "Missions A-B, played in turn (default 1-30)")
      ->check(CheckMissions);
  labCommand
      ->add_option("--profile", lab.profiles, "Autopilot profiles taken in turn (default expert,newcomer)")
      ->check(CheckProfiles);
  labCommand->add_option("--remote-config", lab.remoteConfig, "JSON file of remote values for every match")
      ->check(CLI::ExistingFile)
      ->check(CheckRegularFile);
  AddFrameTimingOptions(*labCommand, lab.frames);
  labCommand->add_option("--out", lab.out, "Folder for matches.csv and the report")->required();
  labCommand->add_option("--report-script", lab.reportScript,
                         "Draws the report (default scripts/lab-report of the source tree)");
  CLI11_PARSE(cli, argc, argv);
  if (labCommand->parsed()) {
    if (labCommand->count("--report-script") == 0) lab.reportScript = SPINFALL_LAB_REPORT;
    return RunLabCommand(lab, labMissions);
  }

  sf::LogLevel level = sf::LogLevel::Warn;
  sf::Log::ParseLevel(o.logLevel, level);
  sf::Log::SetLevel(level);
  if (cli.count("--transition") > 0) sf::UseDeveloperTransition(o.transition);

  bool screenshot = !o.screenshot.empty();
  if (screenshot && (o.headless || o.automation || o.autoplay)) {
    std::cerr << "spinfall: --screenshot needs a window; leave out --headless, --automation and --autoplay"
              << std::endl;
    return 2;
  }
  if (o.automation || o.autoplay) o.headless = true;
  int width = 540, height = 960;
  if (!o.size.empty()) ParseSize(o.size, width, height);
  std::optional<sf::Desktop> desktop;
  if (!o.headless) {
    std::string error = "no display found";
    if (DisplayAvailable()) {
      sf::DesktopOptions window;
      window.vsync = !screenshot;  // a screenshot run renders its frames as fast as it can
      window.width = width;
      window.height = height;
      desktop = sf::OpenDesktop(window, &error);
    }
    if (!desktop) {
      if (screenshot) {
        std::cerr << "spinfall: cannot take a screenshot: " << error << std::endl;
        return 1;
      }
      // Without a window the game still shows what it is: one autopilot match.
      std::cerr << "spinfall: " << error << "; playing one headless autopilot match instead" << std::endl;
      o.headless = true;
      o.autoplay = true;
      o.matches = 1;
    }
  }

  sf::AppConfig config;
  config.headless = o.headless;
  config.screenWidth = static_cast<float>(width);
  config.screenHeight = static_cast<float>(height);
  config.dataDir = sf::ResolveDataFolder(o.dataDir);
  config.seed = o.seed;
  if (o.headless) {
    config.frames = o.frameTiming;
  } else if (cli.count("--frame-rate") + cli.count("--frame-jitter") > 0) {
    std::cerr
        << "spinfall: --frame-rate and --frame-jitter are for headless runs; the window runs in real time"
        << std::endl;
  }
  sf::ServiceOptions services;
  if (!o.remoteConfig.empty()) services.remoteConfigFile = o.remoteConfig;
  services.analyticsLog = o.analyticsLog;
  // In automation mode standard output carries the console's answers only.
  services.analyticsToStandardError = o.automation;
  services.dataFolder = config.dataDir;
  services.adsMode = sf::SimulatedAdNetwork::ParseMode(o.ads).value_or(sf::SimulatedAdMode::Ready);
  services.seed = o.seed;
  sf::ServiceStandIns standIns(services);  // outlives the app and its scenes

  sf::App app(config, desktop ? std::move(desktop->backends) : sf::AppBackends{});
  if (desktop) sf::ConnectDesktop(*desktop, app);
  standIns.Register(app.GetWorld());
  sf::RegisterScenes(app.GetWorld());
  app.Boot(sf::Scenes::Game);

  int code = 0;
  if (screenshot) {
    code = RunScreenshot(app, *desktop, o, cli.count("--frames") > 0 ? o.frames : kScreenshotFrames);
  } else if (desktop) {
    code = RunWindowed(app, *desktop);
  } else {
    code = o.automation ? RunAutomation(app) : o.autoplay ? RunAutoplay(app, o) : RunHeadless(app, o.frames);
  }
  app.Shutdown();
  return code;
}
