// The ticket a store hands out before it may show its in-app review card:
// the first step of a review yields one, the second step spends it. Empty
// (id 0) when the first step failed.
#pragma once

#include <cstdint>

namespace sf {

struct ReviewInfo {
  std::uint64_t id = 0;
  bool IsValid() const { return id != 0; }
};

}  // namespace sf
