// The signals that ask the program to stop, held back so that it can save first.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace loam {

/// While it lives, SIGINT, SIGTERM and SIGHUP are only noted, and a closed pipe or a limit on the size of files fails
/// the write instead of ending the process.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  bool arrived();
  /// Waits until a file has something to read or has ended. False when a signal or the time limit comes first.
  bool wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit = {});

 private:
  sigset_t earlier_mask_;
  int descriptor_;
  bool arrived_ = false;
};

}  // namespace loam
