// LabCsv: one CSV row per match for the balance lab (the columns are listed
// in docs/balance.md). Lists inside a cell are separated by ';': the falls as
// "seconds:killer>victim", the on-screen shares one per second of play with a
// live bot. Names lose the characters that would break those lists.
#pragma once

#include <cstdint>
#include <string>

namespace sf {

struct MatchRecord;

struct LabCsv {
  static std::string Header();
  static std::string Row(const MatchRecord& record, uint64_t seed);
};

}  // namespace sf
