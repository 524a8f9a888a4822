// The signals that ask the program to stop, held back so that it can save first.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace loam {

/// While it lives, a closed pipe fails the write instead of ending the process, and once it holds them, SIGINT, SIGTERM
/// and SIGHUP are only noted.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  /// Until then the stop signals end the process at once, as they should while the world starts: a start holds nothing
  /// unsaved, and what a kill cuts short of it the next start finishes, as after any kill.
  void hold();
  bool arrived();
  /// Waits until a file has something to read or has ended. False when a signal or the time limit comes first.
  bool wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit = {});

 private:
  sigset_t earlier_mask_;
  int descriptor_;
  bool arrived_ = false;
};

}  // namespace loam
