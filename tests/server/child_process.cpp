/*
 * Starts a program with its output and errors sent to one file, then waits for it, watches whether
 * that file still grows, or kills it. A nonzero id_ means a child still to be reaped; each path
 * that reaps it sets id_ to 0, so a later kill, the destructor's included, does nothing.
 */
#include "tests/server/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>
#include <utility>

namespace loam {
namespace {

int exit_status(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

ChildProcess::ChildProcess(Names arguments, const std::string& output_path, std::optional<rlim_t> file_size_limit)
    : output_path_(output_path) {
  arguments.insert(arguments.begin(), LOAM_PROGRAM);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Duplicates the descriptor opened just above, so both streams share one file offset and neither
  // overwrites the other; the actions run in the order added.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  // The child takes the limit with it; this process writes nothing while it holds.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit: the hard one stays, since an unprivileged process could not raise
  // it again afterwards.
  const rlimit limited{file_size_limit.value_or(usual.rlim_cur), usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limited);
  const int error = posix_spawn(&id_, LOAM_PROGRAM, &streams, nullptr, pointers.data(), environ);
  setrlimit(RLIMIT_FSIZE, &usual);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), LOAM_PROGRAM);
}

int ChildProcess::wait() {
  int status = 0;
  // Clears id_ before blocking, so a later kill cannot signal a number that the system may have
  // reused.
  waitpid(std::exchange(id_, 0), &status, 0);
  return exit_status(status);
}

std::optional<int> ChildProcess::wait_while_printing(std::chrono::seconds silence) {
  using Clock = std::chrono::steady_clock;
  std::uintmax_t printed = 0;
  for (auto last_printed = Clock::now();; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    int status = 0;
    if (waitpid(id_, &status, WNOHANG) == id_) {
      id_ = 0;
      return exit_status(status);
    }
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(output_path_, unknown); !unknown && size != printed) {
      printed = size;
      last_printed = Clock::now();
    }
    // A size that cannot be read counts as silence, so a file that never appears also ends in a
    // kill.
    if (Clock::now() - last_printed > silence) {
      kill();
      return std::nullopt;
    }
  }
}

void ChildProcess::kill() {
  if (id_ == 0) return;
  ::kill(id_, SIGKILL);
  wait();
}

void Progress::tell(std::string_view text) {
  if (std::chrono::steady_clock::now() - last_ < std::chrono::minutes(1)) return;
  last_ = std::chrono::steady_clock::now();
  std::cerr << text << std::endl;
}

int number_from_environment(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? parse_int(text).value() : fallback;
}

}  // namespace loam
