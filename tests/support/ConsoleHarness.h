// ConsoleHarness: the automation console wired to a real headless game, as
// the spinfall binary wires it for --automation (the service stand-ins in
// place with analytics kept in memory, the game scene loaded, the core, match
// and service commands registered, nothing stepped yet). Send() runs one
// command and hands back its answer as parsed JSON; RunScript() feeds a whole
// session through the console's own line reader.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/ServiceStandIns.h"
#include "app/automation/AllCommands.h"
#include "app/automation/AutomationConsole.h"
#include "content/Scenes.h"
#include "tests/support/GameHarness.h"

namespace sf::test {

class ConsoleHarness {
 public:
  using Json = AutomationConsole::Json;

  explicit ConsoleHarness(uint64_t seed = 1) : standIns_(ServiceOptions{}), game_(seed) {
    standIns_.Register(game_.GetWorld());
    game_.Boot();  // as the binary does: the first frame runs before the first command
    RegisterAllCommands(console_, game_.GetApp());
  }

  GameHarness& Game() { return game_; }
  App& GetApp() { return game_.GetApp(); }
  AutomationConsole& Console() { return console_; }

  /// The answer to one command line (a discarded JSON value when the line gets no answer).
  Json Send(const std::string& line) {
    std::string answer = console_.Execute(line);
    return Json::parse(answer, nullptr, false);
  }

  /// Runs `script` (one command per line) until its end or `quit`; every answer line, parsed.
  std::vector<Json> RunScript(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    console_.Run(in, out);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line, nullptr, false));
    return answers;
  }

 private:
  ServiceStandIns standIns_;  // outlives the game and its scenes
  GameHarness game_;
  AutomationConsole console_;
};

}  // namespace sf::test
