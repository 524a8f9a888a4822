// Time that is counted by adding up the lengths of steps.
#pragma once

namespace loam {

/// Sums of step lengths fall a hair short of the time they stand for; twenty steps of 0.05 must still make a second.
inline constexpr double TIME_TOLERANCE = 1e-6;

/// Adds a step to the seconds in `since`. True, with `since` back at 0, once they reach `interval`.
constexpr bool has_elapsed(double& since, double dtime, double interval) {
  since += dtime;
  if (since < interval) return false;
  since = 0;
  return true;
}

}  // namespace loam
