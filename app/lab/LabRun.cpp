/*
 * Divides the matches among child processes of the game, runs them side by side, then joins their
 * CSV files in job order and starts the report script if one is set. Parent and children exchange
 * only command lines, files and exit codes. A failed job does not stop the run at once: the others
 * finish and their rows are merged, and only then does RunLab return 1, without a report.
 */
#include "app/lab/LabRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <system_error>
#include <vector>

// POSIX leaves this declaration to the program; Spawn passes it on so children get the parent's
// environment.
extern char** environ;

namespace sf {

namespace fs = std::filesystem;

namespace {

/// Starts `args[0]` with `args`, its output to `outPath` and its log to `logPath`; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& outPath, const fs::path& logPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // argv needs writable char pointers, so they point into this copy, which must stay unchanged
  // until posix_spawn returns.
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn takes argv[0] as a path, without searching PATH, and reports failure by its return
  // value.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

/// Waits for `pid`: its exit code, or 128 + the signal that ended it.
int WaitFor(pid_t pid) {
  int status = 0;
  // A signal handled by this process can interrupt the wait, which then starts again; another
  // error gives -1. A child killed by signal 9 gives 128 + 9 = 137.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The command line of one job: folder becomes its data folder and csv the file for its rows. The
// frame timing goes through fmt because "{}" prints the shortest text that reads back as the same
// number, while std::to_string stops at six decimals.
std::vector<std::string> JobArgs(const LabOptions& o, const LabJob& job, const fs::path& folder,
                                 const fs::path& csv) {
  std::vector<std::string> args{o.program,
                                "--headless",
                                "--autoplay",
                                "--matches",
                                std::to_string(job.matches),
                                "--seed",
                                std::to_string(job.seed),
                                "--data-dir",
                                folder.string(),
                                "--profile",
                                o.profiles,
                                "--missions",
                                std::to_string(o.missionFirst) + "-" + std::to_string(o.missionLast),
                                "--plan-offset",
                                std::to_string(job.planOffset),
                                "--frame-rate",
                                fmt::format("{}", o.frames.rate),
                                "--frame-jitter",
                                fmt::format("{}", o.frames.jitter),
                                "--records",
                                csv.string()};
  if (!o.remoteConfig.empty()) {
    args.push_back("--remote-config");
    args.push_back(o.remoteConfig);
  }
  return args;
}

/// Appends `part`'s rows to `merged`, its header only when `withHeader`; the number of rows.
int AppendRows(const fs::path& part, std::ofstream& merged, bool withHeader) {
  std::ifstream in(part);
  int rows = 0;
  bool first = true;
  for (std::string line; std::getline(in, line);) {
    // The first line of a part is taken as its header and never counted. A part that cannot be
    // opened gives no lines and so 0 rows.
    if (first) {
      first = false;
      if (withHeader) merged << line << '\n';
      continue;
    }
    if (line.empty()) continue;
    merged << line << '\n';
    ++rows;
  }
  return rows;
}

}  // namespace

std::vector<LabJob> SplitLab(const LabOptions& o) {
  std::vector<LabJob> jobs;
  // No more jobs than matches, so no job is left without one, and at least one job in any case.
  const int count = std::max(1, std::min(o.jobs, o.matches));
  int offset = 0;
  for (int j = 0; j < count; ++j) {
    LabJob job;
    // With 10 matches in 4 jobs, 10 / 4 = 2 and the remainder 2 goes to the first two jobs: 3, 3,
    // 2, 2. Their plan offsets are then 0, 3, 6 and 8, so together the jobs cover the plan without
    // gap or overlap.
    job.matches = o.matches / count + (j < o.matches % count ? 1 : 0);
    job.seed = o.seed + static_cast<uint64_t>(j);
    job.planOffset = offset;
    offset += job.matches;
    jobs.push_back(job);
  }
  return jobs;
}

int RunLab(const LabOptions& o, std::ostream& log) {
  const auto started = std::chrono::steady_clock::now();
  std::error_code error;
  const fs::path work = o.out / "work";
  fs::create_directories(work, error);
  if (error) {
    log << "lab: cannot make " << work << ": " << error.message() << std::endl;
    return 1;
  }
  std::vector<LabJob> jobs = SplitLab(o);
  std::vector<pid_t> pids;
  std::vector<fs::path> csvs;
  for (size_t j = 0; j < jobs.size(); ++j) {
    const std::string name = "job-" + std::to_string(j + 1);
    const fs::path folder = work / name;
    fs::remove_all(folder, error);  // a fresh player for every job: nothing saved from an earlier run
    fs::create_directories(folder, error);
    csvs.push_back(work / (name + ".csv"));
    // Every job is started before the first wait, which is what makes them run in parallel. A
    // failed start keeps its -1 in the list, so pids and csvs stay matched by index.
    pids.push_back(
        Spawn(JobArgs(o, jobs[j], folder, csvs.back()), work / (name + ".out"), work / (name + ".log")));
    if (pids.back() < 0) log << "lab: cannot start " << o.program << std::endl;
  }
  int failures = 0;
  // Waiting in job order loses nothing: the system keeps the exit status of a job that ended
  // earlier until it is asked for.
  for (size_t j = 0; j < pids.size(); ++j) {
    int code = pids[j] < 0 ? -1 : WaitFor(pids[j]);
    if (code != 0) {
      ++failures;
      log << "lab: job " << j + 1 << " failed (" << code << "); its log is "
          << (work / ("job-" + std::to_string(j + 1) + ".log")) << std::endl;
    }
  }
  const fs::path merged = o.out / "matches.csv";
  int rows = 0;
  {
    // The stream lives in its own block so that the file is closed before the report script
    // starts.
    std::ofstream out(merged, std::ios::trunc);
    for (size_t j = 0; j < csvs.size(); ++j) rows += AppendRows(csvs[j], out, j == 0);
    if (!out) {
      log << "lab: cannot write " << merged << std::endl;
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  log << "lab: " << rows << " matches at " << o.frames.Describe() << " on " << jobs.size() << " processes in "
      << static_cast<int>(seconds + 0.5) << " s: " << merged.string() << std::endl;
  // The rows are counted as well as the exit codes, because a job can exit with 0 and still leave
  // fewer rows than it was given matches.
  if (failures > 0 || rows != o.matches) {
    log << "lab: " << o.matches - rows << " of " << o.matches << " matches are missing" << std::endl;
    return 1;
  }
  if (o.reportScript.empty()) return 0;
  if (!fs::exists(o.reportScript)) {
    log << "lab: no report: " << o.reportScript << " is missing" << std::endl;
    return 1;
  }
  // The script's one argument is the output folder. Its standard output goes to report.out, which
  // is copied to the log below once it succeeds.
  pid_t report = Spawn({o.reportScript.string(), o.out.string()}, o.out / "report.out", o.out / "report.log");
  int code = report < 0 ? -1 : WaitFor(report);
  if (code != 0) {
    log << "lab: the report failed (" << code << "); see " << (o.out / "report.log").string() << std::endl;
    return 1;
  }
  std::ifstream summary(o.out / "report.out");
  for (std::string line; std::getline(summary, line);) log << "lab: " << line << '\n';
  log << "lab: report " << (o.out / "report.md").string() << std::endl;
  return 0;
}

}  // namespace sf
