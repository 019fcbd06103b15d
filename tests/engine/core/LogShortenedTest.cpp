// Outside values quoted in log lines: short ones whole, long ones cut at a
// whole character with their full size, so a huge saved text makes a short line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace sf {
namespace {

TEST(LogShortened, KeepsShortValuesAndCutsLongOnesAtAWholeCharacter) {
  const size_t most = Log::kShownValueBytes;
  const std::string euro = "\xE2\x82\xAC";  // three bytes
  const struct {
    std::string value;
    std::string shown;
  } cases[] = {
      {"", ""},
      {std::string(most, 'a'), std::string(most, 'a')},
      {std::string(most + 1, 'a'), std::string(most, 'a') + "... (" + std::to_string(most + 1) + " bytes)"},
      {std::string(10'000'000, 'n'), std::string(most, 'n') + "... (10000000 bytes)"},
      // The limit falls inside the last euro sign: it is left out whole.
      {std::string(most - 1, 'a') + euro + "b",
       std::string(most - 1, 'a') + "... (" + std::to_string(most + 3) + " bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Log::Shortened(c.value), c.shown) << c.value.size();
}

}  // namespace
}  // namespace sf
