// The nesting check that turns hostile JSON away before any parser walks it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonDepth.h"

namespace sf {
namespace {

struct DepthCase {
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
    ::testing::Values(DepthCase{R"({"a":[{"b":"1"}]})", 3, true}, DepthCase{R"({"a":[{"b":"1"}]})", 2, false},
                      DepthCase{R"({"a":"[[[[[[\"]]]"})", 1,
                                true},  // brackets and an escaped quote in a string
                      DepthCase{std::string(5000, '[') + std::string(5000, ']'), 16, false},
                      DepthCase{std::string(16, '[') + std::string(16, ']'), 16, true},
                      DepthCase{"]]]]}}}[", 1, true},  // stray closers do not go below zero
                      DepthCase{"", 0, true}));

}  // namespace
}  // namespace sf
