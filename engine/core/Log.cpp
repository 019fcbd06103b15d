/*
 * Each log line takes one path: a level function passes it to Write, which hands it to the
 * attached capture and then to one shared spdlog logger. LogCapture's constructor and destructor
 * attach and detach it through a global pointer. The logger's level filters only what is printed.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace sf {

namespace {
// Not owned; null while no capture is attached.
LogCapture* gCapture = nullptr;

// Built on the first call; debug lines stay unprinted until SetLevel lowers the level.
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("spinfall", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
  CaptureLine(line);
  // The line goes in as an argument, not as the format, so braces in it print as they are.
  Logger().log(level, "{}", line);
}
}  // namespace

void Log::Debug(std::string_view line) { Write(spdlog::level::debug, line); }
void Log::Info(std::string_view line) { Write(spdlog::level::info, line); }
void Log::Warn(std::string_view line) { Write(spdlog::level::warn, line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, line); }

void Log::SetLevel(LogLevel level) {
  // Indexed by the LogLevel value, so the entries must keep that enum's order: Warn is 2 and picks
  // warn.
  static constexpr spdlog::level::level_enum kMap[] = {
      spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  Logger().set_level(kMap[static_cast<int>(level)]);
}

// The match is case-sensitive, so "Info" fails, and a failure leaves out unchanged.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {{"debug", LogLevel::Debug},
                                                                     {"info", LogLevel::Info},
                                                                     {"warn", LogLevel::Warn},
                                                                     {"error", LogLevel::Error},
                                                                     {"off", LogLevel::Off}};
  for (auto& [name, level] : kNames) {
    if (name == text) {
      out = level;
      return true;
    }
  }
  return false;
}

std::string Log::Shortened(std::string_view value) {
  if (value.size() <= kShownValueBytes) return std::string(value);
  // With a three-byte character at bytes 199 to 201, cut steps back from 200 to 199 and that
  // character is dropped whole.
  size_t cut = kShownValueBytes;
  // Back up over continuation bytes (10xxxxxx) so the cut falls before a whole character.
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes)", value.substr(0, cut), value.size());
}

void CaptureLine(std::string_view line) {
  if (gCapture) gCapture->lines_.emplace_back(line);
}

LogCapture::LogCapture() { gCapture = this; }
LogCapture::~LogCapture() {
  // A capture that a later one has replaced must not detach its successor.
  if (gCapture == this) gCapture = nullptr;
}

bool LogCapture::Has(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}
bool LogCapture::Contains(std::string_view part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
size_t LogCapture::Count(std::string_view line) const {
  return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace sf
