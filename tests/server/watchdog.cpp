#include "tests/server/watchdog.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace loam {
namespace {

// Written before the alarm is set, and only read while it rings.
std::string ringing_message;

void ring(int) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, ringing_message.data(), ringing_message.size());
  // A core dump shows where it hung.
  std::abort();
}

}  // namespace

Watchdog::Watchdog(unsigned seconds, std::string message) {
  ringing_message = "\nwatchdog: " + message + '\n';
  std::signal(SIGALRM, ring);
  alarm(seconds);
}

Watchdog::~Watchdog() { alarm(0); }

}  // namespace loam
