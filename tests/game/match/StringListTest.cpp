// The one reader of JSON lists of strings: what it makes of lists, of other
// JSON and of text that is no JSON at all, which every caller's fallback
// relies on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/match/StringList.h"

namespace sf {
namespace {

struct ListCase {
  const char* name;
  const char* json;
  bool isList;
  std::vector<std::string> strings;
  bool skippedOthers;
};

const ListCase kCases[] = {
    {"Strings", R"(["Ava", "Bo"])", true, {"Ava", "Bo"}, false},
    {"Empty", "[]", true, {}, false},
    {"MixedKeepsTheStrings", R"(["ff0000", 7, null, ["x"], "00ff00"])", true, {"ff0000", "00ff00"}, true},
    {"NoStrings", "[1, 2]", true, {}, true},
    {"Object", R"({"a": "b"})", false, {}, false},
    {"OneString", R"("Ava")", false, {}, false},
    {"NotJson", "[\"Ava\",", false, {}, false},
    {"EmptyText", "", false, {}, false},
};

class StringListRead : public ::testing::TestWithParam<ListCase> {};

TEST_P(StringListRead, FindsTheStringsOfAList) {
  const ListCase& c = GetParam();
  std::optional<StringList> list = ReadStringList(c.json);
  ASSERT_EQ(list.has_value(), c.isList);
  if (!list) return;
  EXPECT_EQ(list->strings, c.strings);
  EXPECT_EQ(list->skippedOthers, c.skippedOthers);
}

INSTANTIATE_TEST_SUITE_P(StringList, StringListRead, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace sf
