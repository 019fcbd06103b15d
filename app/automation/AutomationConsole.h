// The automation console: a line protocol that drives the real game headless.
// One command per line comes in (words separated by spaces; the last argument
// of some commands is the rest of the line), one JSON object per line goes
// out: {"ok":true,...} or {"ok":false,"error":"..."}. A bad command never stops
// the game. Subsystems register their own commands and state fields, so the
// console grows with the game. The protocol is documented in docs/automation.md.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace sf {

/// Thrown by a command handler to answer {"ok":false,"error":message}.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words of a command after its name, plus the raw rest of the line.
struct CommandArgs {
  std::vector<std::string> words;
  std::string rest;  ///< everything after the command name, trimmed

  size_t Count() const { return words.size(); }
  /// Word `i`, or a CommandError naming `what` when it is missing.
  const std::string& Word(size_t i, const char* what) const;
  /// Word `i` as an integer in [lo, hi], or a CommandError.
  long long Integer(size_t i, const char* what, long long lo, long long hi) const;
  /// Word `i` as a number in [lo, hi], or a CommandError.
  double Number(size_t i, const char* what, double lo, double hi) const;
  /// The rest of the line after the first `skipWords` words.
  std::string RestAfter(size_t skipWords) const;
  /// A CommandError naming the first word after the first `most`, when there is one.
  void NothingAfter(size_t most) const;
};

/// The word limit of a command that reads the rest of the line (a text, a file name) or a list.
inline constexpr size_t kAnyWords = SIZE_MAX;

class AutomationConsole {
 public:
  using Json = nlohmann::ordered_json;
  /// Fills `reply` (which already holds "ok": true) or throws CommandError.
  using Handler = std::function<void(const CommandArgs& args, Json& reply)>;

  /// A line with more than `mostWords` words after the name is answered with an error
  /// before the handler runs.
  void Register(std::string name, std::string usage, size_t mostWords, Handler handler);
  /// Adds a field to the answer of `state`.
  void AddStateField(std::string name, std::function<Json()> value);
  void FillState(Json& reply) const;

  /// Runs one line and returns the answer (empty for a blank line).
  std::string Execute(const std::string& line);
  /// Reads commands until end of input or `quit`; answers each on `out`.
  void Run(std::istream& in, std::ostream& out);
  void RequestStop() { stop_ = true; }
  bool StopRequested() const { return stop_; }

 private:
  struct Command {
    std::string usage;
    size_t mostWords;
    Handler handler;
  };
  std::map<std::string, Command> commands_;
  std::vector<std::pair<std::string, std::function<Json()>>> stateFields_;
  bool stop_ = false;
};

}  // namespace sf
