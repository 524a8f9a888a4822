// The real program in a process of its own, and how long the tests that try it at length go on.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>

#include "support/text.h"

namespace loam {

class ChildProcess {
 public:
  /// Starts `loam`. Its output and its errors go to the one file. A limit on the size of the files that it writes holds
  /// for that file too.
  ChildProcess(Names arguments, const std::string& output_path, std::optional<rlim_t> file_size_limit = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { kill(); }

  /// Gives the exit status; -1 when a signal ended it.
  int wait();
  /// As `wait`, but a program that has added nothing to its output for `silence` is taken to hang: it is killed, and
  /// this gives nothing.
  std::optional<int> wait_while_printing(std::chrono::seconds silence);
  /// With SIGKILL.
  void kill();

 private:
  pid_t id_ = 0;
  std::string output_path_;
};

/// Tells on standard error how far a long trial has come, a line a minute at most, so that a short one says nothing.
class Progress {
 public:
  /// Prints `text` when a minute has gone by since the last line, or since this was made.
  void tell(std::string_view text);

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The number that an environment variable holds.
int number_from_environment(const char* variable, int fallback);

}  // namespace loam
