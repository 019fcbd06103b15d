// ConsoleSession: one launch of `spinfall --automation` for end-to-end tests.
// Ask() sends one command line and hands back its answer as parsed JSON. The
// console answers once the game has run what the command asked (frames,
// game time, a whole match), however slow the machine is, so every answer is
// waited for with a generous deadline; an answer that never comes or does not
// parse fails the test with the command and the line it got, and comes back
// as an empty object (reading a key of it gives null, not an exception).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace sf::test {

class ConsoleSession {
 public:
  using Json = nlohmann::json;
  /// How long one answer may take: a two-minute match under the sanitizers on a slow machine
  /// takes well under a minute.
  static constexpr std::chrono::minutes kAnswerDeadline{3};

  /// Starts the game on `dataDir` with `extraArgs` after `--automation --data-dir DIR`; its log
  /// goes to `logName` in the data folder.
  ConsoleSession(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs = {},
                 const std::string& logName = "game.log")
      : process_(SPINFALL_BINARY, Args(dataDir, extraArgs), (dataDir / logName).string()) {}

  Json Ask(const std::string& command) {
    if (!process_.WriteLine(command)) {
      ADD_FAILURE() << "the game took no more input at '" << command << "'";
      return Json::object();
    }
    auto line = process_.ReadLine(kAnswerDeadline);
    if (!line) {
      ADD_FAILURE() << "no answer to '" << command << "'";
      return Json::object();
    }
    Json answer = Json::parse(*line, nullptr, false);
    if (!answer.is_object()) {
      ADD_FAILURE() << "the answer to '" << command << "' is not a JSON object: " << *line;
      return Json::object();
    }
    return answer;
  }

  ChildProcess& Process() { return process_; }

 private:
  static std::vector<std::string> Args(const std::filesystem::path& dataDir,
                                       const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args{"--automation", "--data-dir", dataDir.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return args;
  }

  ChildProcess process_;
};

}  // namespace sf::test
