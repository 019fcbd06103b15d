#include "app/autoplay/LabCsv.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "app/autoplay/AutoplayRunner.h"
#include "engine/app/FramePacing.h"

namespace sf {

namespace {
/// A name fit for a list cell: no separators of the CSV or of the lists, no line ends.
std::string Cell(std::string name) {
  std::replace_if(
      name.begin(), name.end(),
      [](char c) { return std::string_view(",;:>\"\r\n").find(c) != std::string_view::npos; }, ' ');
  return name;
}

/// Where a fallen spinner was, as its cell in the list of places says it.
std::string_view PlaceCell(FallPlace place) {
  switch (place) {
    case FallPlace::OnPlatform:
      return "on";
    case FallPlace::OffPlatform:
      return "off";
    case FallPlace::Blast:
      return "blast";
    case FallPlace::Unknown:
      break;
  }
  return "?";
}
}  // namespace

std::string LabCsv::Header() {
  return "seed,profile,match,mission,platform,bots,result,duration,kills,fallen,player_survival,first_fall,"
         "longest_gap,falls,onscreen_mean,onscreen_per_second,frame_rate,frame_jitter,fall_places";
}

std::string LabCsv::Row(const MatchRecord& r, uint64_t seed, const FrameTiming& frames) {
  std::string falls, places, shares;
  double longestGap = 0;  // between two falls of the match
  for (size_t i = 0; i < r.falls.size(); ++i) {
    const Fall& f = r.falls[i];
    if (!falls.empty()) falls += ';';
    falls += fmt::format("{:.2f}:{}>{}", f.at, Cell(f.killer), Cell(f.victim));
    if (!places.empty()) places += ';';
    places += PlaceCell(f.place);
    if (i > 0) longestGap = std::max(longestGap, f.at - r.falls[i - 1].at);
  }
  double sum = 0;
  int seconds = 0;
  for (float share : r.onScreen) {
    if (share < 0) continue;
    if (!shares.empty()) shares += ';';
    shares += fmt::format("{:.2f}", share);
    sum += share;
    ++seconds;
  }
  std::string firstFall = r.falls.empty() ? "" : fmt::format("{:.2f}", r.falls.front().at);
  std::string mean = seconds > 0 ? fmt::format("{:.3f}", sum / seconds) : "";
  return fmt::format("{},{},{},{},{},{},{},{:.2f},{},{},{:.2f},{},{:.2f},{},{},{},{},{},{}", seed,
                     Cell(r.profile), r.match, r.mission, r.platform, r.bots, r.result, r.duration, r.kills,
                     r.fallen, r.playerSurvival, firstFall, longestGap, falls, mean, shares, frames.rate,
                     frames.jitter, places);
}

}  // namespace sf
