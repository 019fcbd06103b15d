// FrameStats: how a run's frames went since the last reset, in milliseconds:
// the real interval between frames (median, 95th percentile, longest, and the
// share longer than 50 ms, slower than 20 frames a second) and the game's own
// work in each (median, 95th percentile). Only the recent frames are kept
// (about the last five to ten minutes), so a long session costs no more memory.
// The page's stats() reads it as JSON; the window logs it as one line at quit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sf {

/// The figures of the frames kept; a figure is empty when no frame gives it.
struct FrameFigures {
  size_t frames = 0;  ///< frames kept (each with its work; the first one has no interval)
  std::optional<double> intervalMedian, intervalP95, intervalLongest;
  std::optional<double> longShare;  ///< share (0 to 1) of the intervals over kLongFrameMs
  std::optional<double> workMedian, workP95;
};

class FrameStats {
 public:
  /// A frame longer than this (ms) counts as a long one.
  static constexpr double kLongFrameMs = 50;

  /// One frame: the time since the previous one (0 for the first) and the time its work took.
  void Add(double intervalMs, double workMs);
  void Reset();
  FrameFigures Figures() const;
  /// {"frames":N,"frameMsMedian":..,"frameMsP95":..,"frameMsLongest":..,"longFrameShare":..,
  ///  "cpuMsMedian":..,"cpuMsP95":..} (null figures before any frame).
  std::string Json() const;
  /// "1520 frames: interval median 16.7 ms, 95th percentile 18.0 ms, longest 120.3 ms,
  /// 0.4% over 50 ms; work median 4.1 ms, 95th percentile 6.2 ms", for a log.
  std::string Line() const;

 private:
  std::vector<double> intervals_, work_;
};

}  // namespace sf
