// Game time and the time of day. Both pass only in steps, and are saved with the world.
#pragma once

#include <cstdint>

namespace loam::headless {

class Storage;

inline constexpr int STEPS_PER_SECOND = 20;

class WorldClock {
 public:
  explicit WorldClock(Storage& storage);

  /// Since the world was made.
  std::int64_t steps() const { return steps_; }
  double game_time() const { return static_cast<double>(steps_) / STEPS_PER_SECOND; }

  double timeofday() const { return timeofday_; }
  /// Takes the fraction of any finite number. The day count stays.
  void set_timeofday(double timeofday);
  int day_count() const { return day_count_; }

  /// `time_speed` is the seconds of the day that pass in a second of steps.
  void step(double time_speed);
  void save() const;

 private:
  Storage& storage_;
  std::int64_t steps_ = 0;
  double timeofday_ = 0.3;
  int day_count_ = 0;
};

}  // namespace loam::headless
