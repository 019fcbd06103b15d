// The game's debug log. Every line goes to standard error through spdlog
// (level set with SetLevel); tests attach a LogCapture to read the lines the
// game wrote, since several behaviours promise exact debug lines.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace sf {

enum class LogLevel { Debug, Info, Warn, Error, Off };

class Log {
 public:
  static void Debug(std::string_view line);
  static void Info(std::string_view line);
  static void Warn(std::string_view line);
  static void Error(std::string_view line);

  template <class... A>
  static void Debugf(fmt::format_string<A...> f, A&&... a) {
    Debug(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warnf(fmt::format_string<A...> f, A&&... a) {
    Warn(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  /// Lines below this level are not printed (captures still see every line).
  static void SetLevel(LogLevel level);
  /// Parses "debug", "info", "warn", "error" or "off"; false for anything else.
  static bool ParseLevel(std::string_view text, LogLevel& out);

  /// The most bytes of an outside value (a saved text, a remote value, a file's
  /// content, the player's name) that a log line quotes.
  static constexpr size_t kShownValueBytes = 200;
  /// `value` as a log line quotes it: whole when short, else its first
  /// kShownValueBytes bytes (never half a UTF-8 character) and "... (N bytes)".
  static std::string Shortened(std::string_view value);
};

/// While alive, records every log line (all levels) in order. Not nestable.
class LogCapture;
void CaptureLine(std::string_view line);

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  /// True when some line equals `line` exactly.
  bool Has(std::string_view line) const;
  /// True when some line contains `part`.
  bool Contains(std::string_view part) const;
  size_t Count(std::string_view line) const;
  void Clear() { lines_.clear(); }

 private:
  friend void CaptureLine(std::string_view line);
  std::vector<std::string> lines_;
};

}  // namespace sf
