/*
 * Counts steps and turns them into a time of day that wraps at 1 and a count of days, reading all
 * three from one stored record on construction and writing them back under the same name only in
 * save().
 */
#include "engine/headless/world_clock.h"

#include <algorithm>

#include "engine/headless/world_facts.h"

namespace loam::headless {
namespace {
constexpr double SECONDS_PER_DAY = 24 * 60 * 60;
constexpr double MAX_STEPS = 0x1p53;
}  // namespace

WorldClock::WorldClock(Storage& storage) : storage_(storage) {
  const Record saved = load_fact(storage, "clock");
  // Clamped while still a double, since casting a number beyond the integer's range is undefined;
  // up to 2^53 a double holds every whole number exactly.
  steps_ = static_cast<std::int64_t>(std::clamp(saved["steps"].number().value_or(0), 0.0, MAX_STEPS));
  set_timeofday(saved["timeofday"].number().value_or(timeofday_));
  day_count_ = saved["day_count"].integer().value_or(0);
}

void WorldClock::set_timeofday(double timeofday) {
  if (!std::isfinite(timeofday)) return;
  const double fraction = timeofday - std::floor(timeofday);
  // For a tiny negative such as -1e-20 the subtraction rounds up to exactly 1, which would break
  // the range [0, 1).
  timeofday_ = fraction < 1 ? fraction : 0;
}

void WorldClock::step(double time_speed) {
  ++steps_;
  const double days = timeofday_ + std::max(0.0, time_speed) / STEPS_PER_SECOND / SECONDS_PER_DAY;
  // Counts the midnights passed, before set_timeofday drops the whole part: 0.9 plus 0.2 gives one
  // more day and 0.1.
  day_count_ = to_int(day_count_ + std::floor(days));
  set_timeofday(days);
}

void WorldClock::save() const {
  Record saved;
  saved.set("steps", static_cast<double>(steps_)).set("timeofday", timeofday_).set("day_count", day_count_);
  store_fact(storage_, "clock", saved);
}

}  // namespace loam::headless
