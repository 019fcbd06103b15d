#include "app/web/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sf {

namespace {
/// The value below which `share` of `values` lie; null for none.
nlohmann::json Quantile(std::vector<double> values, double share) {
  if (values.empty()) return nullptr;
  const size_t at = std::min(values.size() - 1,
                             static_cast<size_t>(std::floor(share * static_cast<double>(values.size()))));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}
}  // namespace

void FrameStats::Add(double intervalMs, double workMs) {
  // A page left open keeps the last ten minutes or so, not every frame since it opened.
  constexpr size_t kKept = 36000;
  for (std::vector<double>* list : {&intervals_, &work_})
    if (list->size() >= kKept) list->erase(list->begin(), list->begin() + kKept / 2);
  if (intervalMs > 0) intervals_.push_back(intervalMs);
  work_.push_back(workMs);
}

void FrameStats::Reset() {
  intervals_.clear();
  work_.clear();
}

std::string FrameStats::Json() const {
  nlohmann::json out;
  out["frames"] = work_.size();
  out["frameMsMedian"] = Quantile(intervals_, 0.5);
  out["cpuMsMedian"] = Quantile(work_, 0.5);
  out["cpuMsP95"] = Quantile(work_, 0.95);
  return out.dump();
}

}  // namespace sf
