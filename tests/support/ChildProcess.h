// ChildProcess: runs a program as a user would from a shell, for end-to-end
// tests. Its standard input and output are pipes the test writes lines to and
// reads lines from; its standard error goes to a file (the log, to look at
// when a test fails). Every read and the wait for the exit have a deadline, so
// a hung program fails the test instead of hanging it; a child still running
// when the object goes is killed and reaped.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace sf::test {

class ChildProcess {
 public:
  using Millis = std::chrono::milliseconds;

  /// Starts `program` (a path) with `args`; its standard error is written to `stderrPath`.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::string& stderrPath = "/dev/null") {
    signal(SIGPIPE, SIG_IGN);  // writing to a child that has gone must fail, not kill the test
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }

  ~ChildProcess() {
    CloseInput();
    if (output_ >= 0) close(output_);
    if (pid_ > 0 && !exitCode_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  /// Writes `line` and a line end to the child's standard input; false when it cannot.
  bool WriteLine(const std::string& line) {
    if (input_ < 0) return false;
    std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = write(input_, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  /// Ends the child's standard input, as Ctrl-D in a shell does.
  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  /// The next line of standard output (without its line end); nothing at the end of the output or
  /// when none came before `timeout`.
  std::optional<std::string> ReadLine(Millis timeout = Millis(5000)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      if (size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      if (eof_ || !Fill(deadline)) break;
    }
    if (eof_ && !buffer_.empty()) return std::exchange(buffer_, {});
    return std::nullopt;
  }

  /// Everything the child writes to standard output until it closes it (or `timeout` passes).
  std::string ReadAll(Millis timeout = Millis(5000)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!eof_ && Fill(deadline)) {
    }
    return std::exchange(buffer_, {});
  }

  /// Waits for the child to end: its exit code, 128 + the signal that ended it, or -1 when it was
  /// still running after `timeout` (it is then killed).
  int Wait(Millis timeout = Millis(5000)) {
    if (exitCode_) return *exitCode_;
    if (pid_ <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        exitCode_ = -1;
        return -1;
      }
      std::this_thread::sleep_for(Millis(5));
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *exitCode_;
  }

 private:
  /// Reads what is available before `deadline` into the buffer; false on timeout or at the end.
  bool Fill(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now());
    if (output_ < 0 || left.count() <= 0) return false;
    pollfd p{output_, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) return true;  // interrupted: try again until the deadline
    if (ready <= 0) return false;
    char chunk[4096];
    ssize_t n = read(output_, chunk, sizeof chunk);
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
  bool eof_ = false;
  std::optional<int> exitCode_;
};

}  // namespace sf::test
