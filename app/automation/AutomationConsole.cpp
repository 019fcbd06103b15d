/*
 * Turns text lines into calls of registered handlers and their results into one-line JSON answers.
 * Run reads a line and passes it to Execute, which trims it, splits off the command name, checks
 * the word count and calls the handler with the arguments and a reply to fill. Handlers read their
 * arguments through CommandArgs, whose checks throw CommandError, and Execute turns exceptions
 * derived from std::exception into error answers. Commands and state fields must be registered
 * before a line that uses them is executed.
 */
#include "app/automation/AutomationConsole.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/core/DecimalText.h"

namespace sf {

namespace {
/// Every character that separates words of a line: the same set for splitting and trimming.
constexpr const char* kSpace = " \t\r\n\v\f";

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(kSpace);
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(kSpace);
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  for (size_t pos = line.find_first_not_of(kSpace); pos != std::string::npos;
       pos = line.find_first_not_of(kSpace, pos)) {
    size_t end = line.find_first_of(kSpace, pos);
    words.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    // After the last word this is npos, from which the next search finds nothing, and the loop
    // ends.
    pos = end;
  }
  return words;
}

std::string Error(const std::string& message) {
  nlohmann::ordered_json reply;
  reply["ok"] = false;
  reply["error"] = message;
  // Messages can quote typed words, and a plain dump throws on invalid UTF-8. Replacing the bad
  // bytes keeps the answer coming.
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

const std::string& CommandArgs::Word(size_t i, const char* what) const {
  if (i >= words.size()) throw CommandError(std::string("missing ") + what);
  return words[i];
}

long long CommandArgs::Integer(size_t i, const char* what, long long lo, long long hi) const {
  const std::string& w = Word(i, what);
  long long v = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must be used up: for "12x" parsing stops at the x and the word is refused. A
  // number too big for long long ends here too, with the same message.
  if (ec != std::errc{} || end != w.data() + w.size())
    throw CommandError(std::string(what) + " must be a whole number, not '" + w + "'");
  if (v < lo || v > hi)
    throw CommandError(std::string(what) + " must be between " + std::to_string(lo) + " and " +
                       std::to_string(hi));
  return v;
}

double CommandArgs::Number(size_t i, const char* what, double lo, double hi) const {
  const std::string& w = Word(i, what);
  double v = 0;
  // NaN has to be refused here, because both range comparisons below are false for it and would
  // let it through.
  if (!ReadDecimal(w, v) || !std::isfinite(v))
    throw CommandError(std::string(what) + " must be a number, not '" + w + "'");
  if (v < lo || v > hi) throw CommandError(std::string(what) + " is out of range");
  return v;
}

// Works on the raw text, not on the split words, so spacing inside the remainder survives:
// skipping 1 word of "key a  b" gives "a  b" with both spaces. Too few words give an empty string.
std::string CommandArgs::RestAfter(size_t skipWords) const {
  size_t pos = 0;
  for (size_t i = 0; i < skipWords; ++i) {
    pos = rest.find_first_not_of(kSpace, pos);
    if (pos == std::string::npos) return {};
    pos = rest.find_first_of(kSpace, pos);
    if (pos == std::string::npos) return {};
  }
  return Trim(rest.substr(pos));
}

void CommandArgs::NothingAfter(size_t most) const {
  if (words.size() > most) throw CommandError("unexpected '" + words[most] + "' after the arguments");
}

void AutomationConsole::Register(std::string name, std::string usage, size_t mostWords, Handler handler) {
  // Registering a name again replaces the earlier command.
  commands_[std::move(name)] = Command{std::move(usage), mostWords, std::move(handler)};
}

void AutomationConsole::AddStateField(std::string name, std::function<Json()> value) {
  stateFields_.emplace_back(std::move(name), std::move(value));
}

void AutomationConsole::FillState(Json& reply) const {
  for (auto& [name, value] : stateFields_) reply[name] = value();
}

std::string AutomationConsole::Execute(const std::string& rawLine) {
  std::string line = Trim(rawLine);
  // Lines starting with # are comments. The empty result makes Run write nothing for them.
  if (line.empty() || line[0] == '#') return {};
  std::vector<std::string> words = SplitWords(line);
  const std::string name = words.front();
  CommandArgs args;
  args.words.assign(words.begin() + 1, words.end());
  args.rest = Trim(line.substr(name.size()));

  auto it = commands_.find(name);
  if (it == commands_.end()) {
    if (name == "help") {
      if (!args.words.empty())
        return Error("unexpected '" + args.words.front() + "' after help (usage: help)");
      Json reply;
      reply["ok"] = true;
      Json list = Json::array();
      for (auto& [n, c] : commands_) list.push_back(c.usage);
      list.push_back("help");
      reply["commands"] = list;
      return reply.dump();
    }
    return Error("unknown command '" + name + "' (try help)");
  }
  Json reply;
  reply["ok"] = true;
  try {
    args.NothingAfter(it->second.mostWords);
    it->second.handler(args, reply);
  } catch (const CommandError& e) {
    // This handler must stand before the std::exception one, which would otherwise catch
    // CommandError as well and lose the usage text. Whatever the command had put into the reply is
    // dropped.
    return Error(std::string(e.what()) + " (usage: " + it->second.usage + ")");
  } catch (const std::exception& e) {
    return Error(std::string("command failed: ") + e.what());
  }
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AutomationConsole::Run(std::istream& in, std::ostream& out) {
  std::string line;
  // The stop flag is tested before reading, so the command that sets it still gets its answer and
  // no further line is consumed.
  while (!stop_ && std::getline(in, line)) {
    std::string answer = Execute(line);
    if (answer.empty()) continue;
    out << answer << '\n';
    // A program that waits for each answer before sending the next command would stall on buffered
    // output.
    out.flush();
  }
}

}  // namespace sf
