/*
 * Gathers frame times in two lists and turns them into figures only when asked. Add appends in
 * order of arrival and drops old entries from the front. Figures sorts copies and reads the
 * quantiles from them, and Json and Line both format its result. A figure without data travels as
 * an empty optional and comes out as null or a dash.
 */
#include "app/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sf {

namespace {
/// The value below which `share` of the sorted `values` lie; empty for none.
std::optional<double> Quantile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return std::nullopt;
  // The index rounds down: with 4 values a share of 0.5 gives index 2, the third smallest, without
  // averaging the middle pair. The clamp keeps a share of 1 inside the list.
  const size_t at = std::min(sorted.size() - 1,
                             static_cast<size_t>(std::floor(share * static_cast<double>(sorted.size()))));
  return sorted[at];
}

std::vector<double> Sorted(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values;
}

nlohmann::json OrNull(const std::optional<double>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

std::string Ms(const std::optional<double>& value) { return value ? fmt::format("{:.1f} ms", *value) : "-"; }
}  // namespace

void FrameStats::Add(double intervalMs, double workMs) {
  // A run left going keeps the last ten minutes or so, not every frame since it began.
  constexpr size_t kKept = 36000;
  // A full list drops its oldest half at once, so the costly shift of the remaining entries
  // happens once in 18000 additions, not on every frame.
  for (std::vector<double>* list : {&intervals_, &work_})
    if (list->size() >= kKept) list->erase(list->begin(), list->begin() + kKept / 2);
  // A zero interval is not stored while its work is, so the lists can differ in length and their
  // indexes need not match.
  if (intervalMs > 0) intervals_.push_back(intervalMs);
  work_.push_back(workMs);
}

void FrameStats::Reset() {
  intervals_.clear();
  work_.clear();
}

FrameFigures FrameStats::Figures() const {
  FrameFigures out;
  out.frames = work_.size();
  const std::vector<double> intervals = Sorted(intervals_);
  out.intervalMedian = Quantile(intervals, 0.5);
  out.intervalP95 = Quantile(intervals, 0.95);
  if (!intervals.empty()) {
    out.intervalLongest = intervals.back();
    // An interval of exactly 50 ms is not long: of 16, 50, 60 and 120 two are long, a share of
    // 0.5.
    const auto firstLong = std::upper_bound(intervals.begin(), intervals.end(), kLongFrameMs);
    out.longShare = static_cast<double>(intervals.end() - firstLong) / static_cast<double>(intervals.size());
  }
  const std::vector<double> work = Sorted(work_);
  out.workMedian = Quantile(work, 0.5);
  out.workP95 = Quantile(work, 0.95);
  return out;
}

std::string FrameStats::Json() const {
  const FrameFigures figures = Figures();
  nlohmann::json out;
  out["frames"] = figures.frames;
  out["frameMsMedian"] = OrNull(figures.intervalMedian);
  out["frameMsP95"] = OrNull(figures.intervalP95);
  out["frameMsLongest"] = OrNull(figures.intervalLongest);
  out["longFrameShare"] = OrNull(figures.longShare);
  out["cpuMsMedian"] = OrNull(figures.workMedian);
  out["cpuMsP95"] = OrNull(figures.workP95);
  return out.dump();
}

std::string FrameStats::Line() const {
  const FrameFigures figures = Figures();
  return fmt::format(
      "{} frames: interval median {}, 95th percentile {}, longest {}, {} over {:.0f} ms; work median {}, "
      "95th percentile {}",
      figures.frames, Ms(figures.intervalMedian), Ms(figures.intervalP95), Ms(figures.intervalLongest),
      figures.longShare ? fmt::format("{:.1f}%", *figures.longShare * 100) : "-", kLongFrameMs,
      Ms(figures.workMedian), Ms(figures.workP95));
}

}  // namespace sf
