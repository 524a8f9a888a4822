/*
 * Turns signals into something that can be read and polled beside the input. A blocked signal
 * stays pending until it is read from the descriptor, which arrived does without waiting. SIGPIPE
 * is blocked from construction on, the stop signals only from hold on.
 */
#include "server/stop_signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <initializer_list>
#include <system_error>

namespace loam {

namespace {

sigset_t signal_set(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

}  // namespace

StopSignals::StopSignals() {
  // SIGPIPE is watched too, so that a pending one can be drained before the earlier mask returns.
  const sigset_t watched = signal_set({SIGINT, SIGTERM, SIGHUP, SIGPIPE});
  descriptor_ = signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "Signals cannot be watched");
  const sigset_t held = signal_set({SIGPIPE});
  sigprocmask(SIG_BLOCK, &held, &earlier_mask_);
}

void StopSignals::hold() {
  const sigset_t held = signal_set({SIGINT, SIGTERM, SIGHUP});
  // The old mask is not asked for here, as the destructor restores the one from before
  // construction.
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

StopSignals::~StopSignals() {
  arrived();  // One that is still pending would end the process as it is let through.
  close(descriptor_);
  sigprocmask(SIG_SETMASK, &earlier_mask_, nullptr);
}

bool StopSignals::arrived() {
  signalfd_siginfo signal;
  // The descriptor does not block, so this empties it and stops. Once set, the flag stays set.
  while (read(descriptor_, &signal, sizeof signal) > 0)
    if (signal.ssi_signo != SIGPIPE) arrived_ = true;
  return arrived_;
}

bool StopSignals::wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit) {
  while (!arrived()) {
    pollfd watched[] = {{descriptor, POLLIN}, {descriptor_, POLLIN}};
    if (poll(watched, 2, limit ? static_cast<int>(limit->count()) : -1) == 0) return false;
    // The end of a file or a hang-up counts as well. When poll itself fails, both fields are still
    // 0 and the loop starts over.
    if (watched[0].revents != 0) return true;
  }
  return false;
}

}  // namespace loam
