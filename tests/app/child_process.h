#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tavik {

/// Polls a condition until it holds or the limit has passed, and answers whether it held.
inline bool WaitFor(const std::function<bool()>& condition, double limitSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

/// A program run beside the tests, with its output in a file. It is killed if it is still running when
/// this goes.
class Child {
 public:
  static constexpr double kEndLimitSeconds = 10;

  Child(std::vector<std::string> arguments, const std::vector<std::string>& environment,
        const std::filesystem::path& output, int keepOpen = -1) {
    pid_ = fork();
    if (pid_ != 0) return;
    for (const std::string& each : environment) putenv(strdup(each.c_str()));
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    for (int fd = 3; fd < 256; ++fd) {
      if (fd != keepOpen) close(fd);
    }
    std::vector<char*> argv;
    for (std::string& each : arguments) argv.push_back(each.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Running() {
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      status_ = status;
    }
    return !exited_;
  }

  /// The exit code after SIGTERM, or -1 when it did not end in time or ended by a signal.
  int Terminate() {
    kill(pid_, SIGTERM);
    if (!WaitFor([this] { return !Running(); }, kEndLimitSeconds)) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

}  // namespace tavik
