/*
 * Reads the time from a replaceable source and falls back to the system clock while none is set.
 */
#include "game/match/K.h"

namespace sf {

namespace {
// Being local, the static is built on first use, whichever caller comes first.
std::function<int64_t()>& TimeSource() {
  static std::function<int64_t()> source;
  return source;
}
}  // namespace

int64_t K::SecondsSinceEpoch(std::chrono::system_clock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

int64_t K::Time() {
  if (auto& source = TimeSource()) return source();
  return SecondsSinceEpoch(std::chrono::system_clock::now());
}

void K::SetTimeSource(std::function<int64_t()> source) { TimeSource() = std::move(source); }

}  // namespace sf
