// LabRun: the balance lab. Plays seeded autoplay matches in several processes
// of the game side by side (each on a data folder of its own under the output
// folder), gathers their CSV rows into one matches.csv and has
// scripts/lab-report draw the report from it. The same options give the same
// rows: every process has its own seed and its own share of the missions,
// and all play at the lab's frame timing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/FramePacing.h"

namespace sf {

struct LabOptions {
  int matches = 300;
  int jobs = 8;
  uint64_t seed = 1;
  int missionFirst = 1, missionLast = 30;
  std::string profiles = "expert,newcomer";  ///< taken in turn, match by match
  std::string remoteConfig;                  ///< a remote values file for every match, or none
  FrameTiming frames;                        ///< the headless frame timing every job plays at
  std::filesystem::path out;                 ///< where matches.csv and the report go
  std::string program;                       ///< the game binary each job runs
  std::filesystem::path reportScript;        ///< draws the report; empty: no report
};

/// One job's share of the lab: how many matches, its seed, where its missions start.
struct LabJob {
  int matches = 0;
  uint64_t seed = 0;
  int planOffset = 0;
};

/// Splits `options.matches` into `options.jobs` jobs (the first ones take the remainder).
std::vector<LabJob> SplitLab(const LabOptions& options);
/// Runs the lab; 0 when every job and the report succeeded. Progress and problems go to `log`.
int RunLab(const LabOptions& options, std::ostream& log);

}  // namespace sf
