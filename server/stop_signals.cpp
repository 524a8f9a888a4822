#include "server/stop_signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <system_error>

namespace loam {

StopSignals::StopSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) sigaddset(&held, signal);
  descriptor_ = signalfd(-1, &held, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "Signals cannot be watched");
  sigprocmask(SIG_BLOCK, &held, &earlier_mask_);
}

StopSignals::~StopSignals() {
  arrived();  // One that is still pending would end the process as it is let through.
  close(descriptor_);
  sigprocmask(SIG_SETMASK, &earlier_mask_, nullptr);
}

bool StopSignals::arrived() {
  signalfd_siginfo signal;
  while (read(descriptor_, &signal, sizeof signal) > 0)
    if (signal.ssi_signo != SIGPIPE && signal.ssi_signo != SIGXFSZ) arrived_ = true;
  return arrived_;
}

bool StopSignals::wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit) {
  while (!arrived()) {
    pollfd watched[] = {{descriptor, POLLIN}, {descriptor_, POLLIN}};
    if (poll(watched, 2, limit ? static_cast<int>(limit->count()) : -1) == 0) return false;
    if (watched[0].revents != 0) return true;
  }
  return false;
}

}  // namespace loam
