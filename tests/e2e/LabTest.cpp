// The balance lab through the binary: a few seeded matches in two processes,
// at a phone's uneven frames, give one CSV row per match (with the frame
// timing and where each fallen spinner was declared out) and a report with its
// plots, and the same seed gives the same rows again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

namespace sf::test {
namespace {

namespace fs = std::filesystem;

int Lab(const fs::path& out) {
  ChildProcess lab(SPINFALL_BINARY,
                   {"lab", "--matches", "4", "--jobs", "2", "--seed", "3", "--missions", "1-2",
                    "--frame-rate", "30", "--frame-jitter", "0.5", "--out", out.string()},
                   (out.parent_path() / (out.filename().string() + ".log")).string());
  lab.CloseInput();
  lab.ReadAll(std::chrono::minutes(4));
  return lab.Wait(std::chrono::seconds(30));
}

// Reads a file without its newlines. A file that cannot be opened gives an empty list, which the
// row count check then catches.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, separator);) cells.push_back(cell);
  if (!line.empty() && line.back() == separator) cells.emplace_back();
  return cells;
}

std::vector<std::string> Cells(const std::string& line) { return Split(line, ','); }

/// Where `name` stands in the header; the header's size when it is not there.
size_t Column(const std::vector<std::string>& header, const std::string& name) {
  return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

TEST(Lab, SeededMatchesGiveOneRowEachAReportAndTheSameRowsAgain) {
  TempFolder folder;
  const fs::path first = folder.Path() / "first", second = folder.Path() / "second";
  ASSERT_EQ(Lab(first), 0) << TempFolder::ReadFile(folder.Path() / "first.log");

  std::vector<std::string> rows = Lines(first / "matches.csv");
  ASSERT_EQ(rows.size(), 5u) << "a header and one row per match";
  std::vector<std::string> header = Cells(rows[0]);
  EXPECT_EQ(header.front(), "seed");
  const size_t falls = Column(header, "falls"), rate = Column(header, "frame_rate"),
               jitter = Column(header, "frame_jitter"), places = Column(header, "fall_places");
  ASSERT_LT(std::max({falls, rate, jitter, places}), header.size()) << rows[0];
  int experts = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> cells = Cells(rows[i]);
    ASSERT_EQ(cells.size(), header.size()) << rows[i];
    EXPECT_TRUE(cells[6] == "Won" || cells[6] == "Over") << rows[i];
    EXPECT_TRUE(cells[3] == "1" || cells[3] == "2") << "the missions asked for: " << rows[i];
    EXPECT_GT(std::stod(cells[7]), 0) << "a duration: " << rows[i];
    experts += cells[1] == "expert" ? 1 : 0;
    EXPECT_EQ(cells[rate], "30") << rows[i];
    EXPECT_EQ(cells[jitter], "0.5") << rows[i];
    // One place per fall, each read from a victim the recorder found.
    std::vector<std::string> fallPlaces = Split(cells[places], ';');
    EXPECT_EQ(fallPlaces.size(), Split(cells[falls], ';').size()) << rows[i];
    for (const std::string& place : fallPlaces)
      EXPECT_TRUE(std::set<std::string>({"on", "off", "blast"}).count(place)) << place << " in " << rows[i];
  }
  EXPECT_EQ(experts, 2) << "the expert and the newcomer take turns";

  std::string report = TempFolder::ReadFile(first / "report.md");
  EXPECT_NE(report.find("| expert |"), std::string::npos) << report;
  EXPECT_NE(report.find("| newcomer |"), std::string::npos) << report;
  EXPECT_NE(report.find("frame timing: 30 fps, jitter 0.5"), std::string::npos) << report;
  EXPECT_NE(report.find("| player's falls | on the platform |"), std::string::npos) << report;
  for (const char* plot : {"duration.png", "falls.png", "gaps.png", "winrate.png", "onscreen.png"}) {
    EXPECT_GT(fs::exists(first / plot) ? fs::file_size(first / plot) : 0u, 1000u) << plot;
  }

  ASSERT_EQ(Lab(second), 0) << TempFolder::ReadFile(folder.Path() / "second.log");
  EXPECT_EQ(Lines(second / "matches.csv"), rows) << "the same seed plays the same matches";
}

}  // namespace
}  // namespace sf::test
