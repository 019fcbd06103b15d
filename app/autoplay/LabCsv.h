// LabCsv: one CSV row per match for the balance lab (the columns are listed
// in docs/balance.md). Lists inside a cell are separated by ';': the falls as
// "seconds:killer>victim", the on-screen shares one per second of play with a
// live bot, and where each fallen spinner was when declared out, in the order
// of the falls ("on" the platform, "off" it, "blast", "?" when not known).
// Names lose the characters that would break those lists. New columns go at
// the end, so readers of older files keep working.
#pragma once

#include <cstdint>
#include <string>

namespace sf {

struct FrameTiming;
struct MatchRecord;

struct LabCsv {
  static std::string Header();
  /// The row of a match played from `seed` at the headless frame timing `frames`.
  static std::string Row(const MatchRecord& record, uint64_t seed, const FrameTiming& frames);
};

}  // namespace sf
