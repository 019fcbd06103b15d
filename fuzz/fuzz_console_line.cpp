// Fuzzes the automation console's line parser: any line gets one answer (or
// none for a blank line or a comment) that is a JSON object with "ok".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation/AutomationConsole.h"

namespace {
sf::AutomationConsole& Console() {
  static sf::AutomationConsole console = [] {
    sf::AutomationConsole c;
    // Commands shaped like the game's: words, whole numbers, numbers and the rest of the line.
    c.Register("step", "step [N]", 1, [](const sf::CommandArgs& a, sf::AutomationConsole::Json& r) {
      r["frames"] = a.Count() ? a.Integer(0, "N", 1, 1000000) : 1;
    });
    c.Register("run", "run SECONDS", 1, [](const sf::CommandArgs& a, sf::AutomationConsole::Json& r) {
      r["seconds"] = a.Number(0, "SECONDS", 0, 86400);
    });
    c.Register("setpref", "setpref KEY VALUE", sf::kAnyWords,
               [](const sf::CommandArgs& a, sf::AutomationConsole::Json& r) {
                 r["key"] = a.Word(0, "KEY");
                 r["value"] = a.RestAfter(1);
               });
    c.Register("type", "type TEXT", sf::kAnyWords,
               [](const sf::CommandArgs& a, sf::AutomationConsole::Json& r) { r["typed"] = a.rest; });
    return c;
  }();
  return console;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string answer = Console().Execute(line);
  if (answer.empty()) return 0;
  nlohmann::json reply = nlohmann::json::parse(answer, nullptr, false);
  if (!reply.is_object() || !reply.contains("ok")) std::abort();
  return 0;
}
