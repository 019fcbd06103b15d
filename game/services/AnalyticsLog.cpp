/*
 * Stamps each event with UTC time, writes it as a JSON line when there is a stream, and keeps it
 * in memory either way. The factories differ in the stream they pass to the private constructor
 * and in who closes it. ToFile falls back to the memory-only form, so its caller gets a working
 * log even when the file cannot be opened.
 */
#include "game/services/AnalyticsLog.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "game/match/K.h"

namespace sf {

namespace {
constexpr size_t kRecentKept = 500;

// Formats Unix seconds in UTC: 86400 gives 1970-01-02T00:00:00Z.
std::string UtcIso(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", tm);
}
}  // namespace

std::unique_ptr<AnalyticsLog> AnalyticsLog::ToFile(const std::filesystem::path& file) {
  // The folder is the caller's to make: a mistyped path must not grow folders.
  if (std::string why = WhyNotARegularFile(file); !why.empty()) {
    Log::Warnf("Analytics: will not append to {} ({}); events stay in memory only", file.string(), why);
    return InMemory();
  }
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) {
    Log::Warnf("Analytics: cannot append to {} ({}); events stay in memory only", file.string(),
               std::strerror(errno));
    return InMemory();
  }
  return std::unique_ptr<AnalyticsLog>(new AnalyticsLog(f, true));
}

std::unique_ptr<AnalyticsLog> AnalyticsLog::ToStandardOutput() {
  return std::unique_ptr<AnalyticsLog>(new AnalyticsLog(stdout, false));
}

std::unique_ptr<AnalyticsLog> AnalyticsLog::ToStandardError() {
  return std::unique_ptr<AnalyticsLog>(new AnalyticsLog(stderr, false));
}

std::unique_ptr<AnalyticsLog> AnalyticsLog::InMemory() {
  return std::unique_ptr<AnalyticsLog>(new AnalyticsLog(nullptr, false));
}

AnalyticsLog::~AnalyticsLog() {
  // Closes just the file ToFile opened; stdout and stderr belong to the process.
  if (owned_ && out_) std::fclose(out_);
}

std::string AnalyticsLog::ToJsonLine(const DeliveredEvent& event) {
  nlohmann::ordered_json line;
  line["time"] = event.time;
  line["name"] = event.name;
  // Starts as an object so that an event without parameters gives {} and not null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (auto& [key, value] : event.params) params[key] = value;
  // Indent -1 keeps the JSON on one line, and line breaks inside texts are escaped.
  line["params"] = params;
  // Invalid UTF-8 in a name or value (the player's name, say) is replaced, never thrown.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsLog::Write(const std::string& name, const EventParams& params) {
  DeliveredEvent event{UtcIso(K::Time()), name, params};
  if (out_) {
    std::string line = ToJsonLine(event);
    line.push_back('\n');
    // The flush is part of the test because fwrite may only fill the buffer, leaving a full disk
    // to show at fflush.
    const bool written =
        std::fwrite(line.data(), 1, line.size(), out_) == line.size() && std::fflush(out_) == 0;
    // A full disk fails every event after the first: one line for the whole run of failures.
    if (!written && !failing_)
      Log::Warnf(
          "Analytics: could not write event {} ({}); the failures after it are not logged until a write "
          "works again",
          name, std::strerror(errno));
    if (written && failing_) Log::Infof("Analytics: events are written again, from {} on", name);
    failing_ = !written;
  }
  // Counts failed and memory-only events too: after 501 events this is 501 while recent_ holds the
  // last 500.
  ++delivered_;
  recent_.push_back(std::move(event));
  if (recent_.size() > kRecentKept) recent_.pop_front();
}

}  // namespace sf
