// The nesting check that turns hostile JSON away before any parser walks it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonDepth.h"
#include "tests/support/CaseName.h"

namespace sf {
namespace {

struct DepthCase {
  const char* name;
  std::string text;
  int limit;
  bool within;
};

class JsonDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepth, CountsArraysAndObjectsButNotBracketsInStrings) {
  EXPECT_EQ(JsonNestingWithin(GetParam().text, GetParam().limit), GetParam().within) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDepth,
    ::testing::Values(DepthCase{"ThreeDeepAtLimit", R"({"a":[{"b":"1"}]})", 3, true},
                      DepthCase{"ThreeDeepOverLimit", R"({"a":[{"b":"1"}]})", 2, false},
                      DepthCase{"BracketsInString", R"({"a":"[[[[[[\"]]]"})", 1,
                                true},  // brackets and an escaped quote in a string
                      DepthCase{"FiveThousandDeep", std::string(5000, '[') + std::string(5000, ']'), 16,
                                false},
                      DepthCase{"SixteenDeepAtLimit", std::string(16, '[') + std::string(16, ']'), 16, true},
                      DepthCase{"StrayClosers", "]]]]}}}[", 1, true},  // stray closers do not go below zero
                      DepthCase{"Empty", "", 0, true}),
    test::CaseName());

}  // namespace
}  // namespace sf
