// Ends the whole test program with a message when one step of a long trial hangs, which no assertion can catch.
#pragma once

#include <string>

namespace loam {

/// Only one watches at a time: the process has one alarm.
class Watchdog {
 public:
  /// Until it is destroyed, the process ends after `seconds` with `message` on standard error.
  Watchdog(unsigned seconds, std::string message);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();
};

}  // namespace loam
