// FrameStats: how the page's frames went since the last reset: how many the
// browser's animation frames drove, the median interval between them and the
// median and 95th percentile of the game's own work in each (milliseconds).
// A page left open keeps only its recent frames. The page's stats() reads it; the budgets of the web build
// are measured on it.
#pragma once

#include <string>
#include <vector>

namespace sf {

class FrameStats {
 public:
  /// One frame: the time since the previous one and the time its work took (ms).
  void Add(double intervalMs, double workMs);
  void Reset();
  /// {"frames":N,"frameMsMedian":..,"cpuMsMedian":..,"cpuMsP95":..} (null medians before any frame).
  std::string Json() const;

 private:
  std::vector<double> intervals_, work_;
};

}  // namespace sf
