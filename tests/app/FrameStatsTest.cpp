// The frame figures the window logs and the page's stats() answers: medians,
// 95th percentiles, the longest interval and the share of long frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"

namespace sf::test {
namespace {

TEST(FrameStats, NoFrameGivesNoFigures) {
  FrameStats stats;
  FrameFigures figures = stats.Figures();
  EXPECT_EQ(figures.frames, 0u);
  EXPECT_FALSE(figures.intervalMedian || figures.intervalP95 || figures.intervalLongest ||
               figures.longShare || figures.workMedian || figures.workP95);
  nlohmann::json json = nlohmann::json::parse(stats.Json());
  EXPECT_EQ(json["frames"], 0);
  for (const char* key :
       {"frameMsMedian", "frameMsP95", "frameMsLongest", "longFrameShare", "cpuMsMedian", "cpuMsP95"})
    EXPECT_TRUE(json[key].is_null()) << key;
  EXPECT_NE(stats.Line().find("0 frames"), std::string::npos) << stats.Line();
}

TEST(FrameStats, FirstFrameHasWorkButNoInterval) {
  FrameStats stats;
  stats.Add(0, 3);
  FrameFigures figures = stats.Figures();
  EXPECT_EQ(figures.frames, 1u);
  EXPECT_FALSE(figures.intervalMedian);
  EXPECT_FALSE(figures.longShare);
  EXPECT_EQ(figures.workMedian, 3.0);
}

TEST(FrameStats, FiguresOfAnUnevenRun) {
  // 100 frames, given out of order: intervals 1..100 ms, work a tenth of each.
  FrameStats stats;
  for (int i = 0; i < 100; ++i) {
    const double interval = (i * 37) % 100 + 1;
    stats.Add(interval, interval / 10);
  }
  FrameFigures figures = stats.Figures();
  EXPECT_EQ(figures.frames, 100u);
  EXPECT_EQ(figures.intervalMedian, 51.0);
  EXPECT_EQ(figures.intervalP95, 96.0);
  EXPECT_EQ(figures.intervalLongest, 100.0);
  EXPECT_DOUBLE_EQ(*figures.longShare, 0.5);  // 51..100: a frame of exactly 50 ms is not a long one
  EXPECT_DOUBLE_EQ(*figures.workMedian, 5.1);
  EXPECT_DOUBLE_EQ(*figures.workP95, 9.6);

  nlohmann::json json = nlohmann::json::parse(stats.Json());
  EXPECT_EQ(json["frameMsMedian"], 51.0);
  EXPECT_EQ(json["frameMsP95"], 96.0);
  EXPECT_EQ(json["frameMsLongest"], 100.0);
  EXPECT_EQ(json["longFrameShare"], 0.5);
  EXPECT_EQ(
      stats.Line(),
      "100 frames: interval median 51.0 ms, 95th percentile 96.0 ms, longest 100.0 ms, 50.0% over 50 ms; "
      "work median 5.1 ms, 95th percentile 9.6 ms");
}

TEST(FrameStats, ResetStartsANewCount) {
  FrameStats stats;
  stats.Add(200, 1);
  stats.Reset();
  stats.Add(16, 1);
  FrameFigures figures = stats.Figures();
  EXPECT_EQ(figures.frames, 1u);
  EXPECT_EQ(figures.intervalLongest, 16.0);
  EXPECT_EQ(figures.longShare, 0.0);
}

TEST(FrameStats, KeepsOnlyTheRecentFrames) {
  // A long session: the old slow frames drop out, the figures follow the recent ones.
  FrameStats stats;
  for (int i = 0; i < 36000; ++i) stats.Add(100, 1);
  for (int i = 0; i < 36000; ++i) stats.Add(10, 1);
  FrameFigures figures = stats.Figures();
  EXPECT_LE(figures.frames, 36000u);
  EXPECT_EQ(figures.intervalMedian, 10.0);
  EXPECT_EQ(figures.intervalLongest, 10.0);
  EXPECT_EQ(figures.longShare, 0.0);
}

}  // namespace
}  // namespace sf::test
