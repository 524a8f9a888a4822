// The real program in a process of its own, and how long the tests that try it at length go on.
#pragma once

#include <sys/types.h>

#include "support/text.h"

namespace loam {

class ChildProcess {
 public:
  /// Starts `loam`. Its output and its errors go to the one file.
  ChildProcess(Names arguments, const std::string& output_path);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { kill(); }

  /// Gives the exit status; -1 when a signal ended it.
  int wait();
  /// With SIGKILL.
  void kill();

 private:
  pid_t id_ = 0;
};

/// The number that an environment variable holds.
int number_from_environment(const char* variable, int fallback);

}  // namespace loam
