// The balance lab through the binary: a few seeded matches in two processes
// give one CSV row per match and a report with its plots, and the same seed
// gives the same rows again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

namespace sf::test {
namespace {

namespace fs = std::filesystem;

// Plays four matches on missions 1 and 2 in two jobs and returns the exit code. Only the output
// folder varies between calls, which is what makes two runs comparable. The log lies beside that
// folder, so "first" gets "first.log".
int Lab(const fs::path& out) {
  ChildProcess lab(
      SPINFALL_BINARY,
      {"lab", "--matches", "4", "--jobs", "2", "--seed", "3", "--missions", "1-2", "--out", out.string()},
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

// Splits at every comma and knows nothing of quotes, so a cell must not contain a comma itself.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  // getline reports no empty cell after a final comma: "a,b," would give two cells, and this adds
  // the third so that the count matches the header.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

TEST(Lab, SeededMatchesGiveOneRowEachAReportAndTheSameRowsAgain) {
  TempFolder folder;
  const fs::path first = folder.Path() / "first", second = folder.Path() / "second";
  ASSERT_EQ(Lab(first), 0) << TempFolder::ReadFile(folder.Path() / "first.log");

  std::vector<std::string> rows = Lines(first / "matches.csv");
  ASSERT_EQ(rows.size(), 5u) << "a header and one row per match";
  std::vector<std::string> header = Cells(rows[0]);
  EXPECT_EQ(header.front(), "seed");
  EXPECT_EQ(header.back(), "onscreen_per_second");
  int experts = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> cells = Cells(rows[i]);
    // Stops the test at a row of the wrong width, before its cells are read by position.
    ASSERT_EQ(cells.size(), header.size()) << rows[i];
    EXPECT_TRUE(cells[6] == "Won" || cells[6] == "Over") << rows[i];
    EXPECT_TRUE(cells[3] == "1" || cells[3] == "2") << "the missions asked for: " << rows[i];
    EXPECT_GT(std::stod(cells[7]), 0) << "a duration: " << rows[i];
    experts += cells[1] == "expert" ? 1 : 0;
  }
  // Four matches taken in turn make two for each kind of player.
  EXPECT_EQ(experts, 2) << "the expert and the newcomer take turns";

  std::string report = TempFolder::ReadFile(first / "report.md");
  EXPECT_NE(report.find("| expert |"), std::string::npos) << report;
  EXPECT_NE(report.find("| newcomer |"), std::string::npos) << report;
  for (const char* plot : {"duration.png", "falls.png", "gaps.png", "winrate.png", "onscreen.png"}) {
    // A missing plot counts as 0 bytes, because file_size would throw for it and hide which plot
    // failed.
    EXPECT_GT(fs::exists(first / plot) ? fs::file_size(first / plot) : 0u, 1000u) << plot;
  }

  ASSERT_EQ(Lab(second), 0) << TempFolder::ReadFile(folder.Path() / "second.log");
  // Compares the header and all cells as text, so durations must repeat exactly and splitting the
  // work over two jobs must not change the row order.
  EXPECT_EQ(Lines(second / "matches.csv"), rows) << "the same seed plays the same matches";
}

}  // namespace
}  // namespace sf::test
