/*
 * Answers a script environment's questions about time, seed and environment from the world's
 * options and the process, and passes its log lines to the screen.
 */
#include "engine/headless/process_host.h"

#include <cstdlib>
#include <ctime>

#include "engine/headless/screen.h"
#include "engine/headless/world.h"

namespace loam::headless {

std::int64_t wall_clock_time() { return std::time(nullptr); }

std::int64_t ProcessHost::unix_time() const {
  return world_.options.unix_clock ? world_.options.unix_clock() : wall_clock_time();
}

void ProcessHost::log(LogLevel level, std::string_view text) { world_.screen.log(level, text); }

double ProcessHost::processor_time() const { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::optional<std::uint64_t> ProcessHost::fixed_seed() const { return world_.options.seed; }

// Nothing means that the variable is not set; one that is set but empty comes back as an empty
// string.
std::optional<std::string> ProcessHost::get_environment_variable(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (!value) return {};
  return value;
}

}  // namespace loam::headless
