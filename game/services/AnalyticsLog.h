// AnalyticsLog: where the desktop build delivers analytics events. Each event
// becomes one JSON line {"time": UTC, "name": ..., "params": {...}} (parameters
// in the order they were given), appended to a file and flushed at once so a
// killed game loses nothing it reported, or printed to standard output. The
// last few hundred events are also kept in memory for the automation console.
#pragma once

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "game/match/MatchLinks.h"

namespace sf {

struct DeliveredEvent {
  std::string time;
  std::string name;
  EventParams params;
};

class AnalyticsLog {
 public:
  /// Appends to the regular file `file` (created when missing, in a folder that
  /// must exist); stays in memory, with a warning, when it cannot.
  static std::unique_ptr<AnalyticsLog> ToFile(const std::filesystem::path& file);
  static std::unique_ptr<AnalyticsLog> ToStandardOutput();
  static std::unique_ptr<AnalyticsLog> ToStandardError();
  static std::unique_ptr<AnalyticsLog> InMemory();
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  void Write(const std::string& name, const EventParams& params);
  /// The most recent events, oldest first.
  const std::deque<DeliveredEvent>& Recent() const { return recent_; }
  size_t DeliveredCount() const { return delivered_; }
  /// One event as its JSON line (without the line break).
  static std::string ToJsonLine(const DeliveredEvent& event);

 private:
  AnalyticsLog(std::FILE* out, bool owned) : out_(out), owned_(owned) {}
  std::FILE* out_;
  bool owned_;
  std::deque<DeliveredEvent> recent_;
  size_t delivered_ = 0;
  bool failing_ = false;  ///< the last write failed (and said so)
};

}  // namespace sf
