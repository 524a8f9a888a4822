// What every script environment is given, on the server and in a client alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/api/blame.h"
#include "engine/api/settings.h"

namespace loam {

/// `none` is plain output; `action` is what players and operators did.
enum class LogLevel { none, info, action, deprecated, warning, error };

constexpr std::string_view level_name(LogLevel level) {
  constexpr std::string_view NAMES[] = {"none", "info", "action", "deprecated", "warning", "error"};
  return NAMES[static_cast<int>(level)];
}

class Host {
 public:
  virtual ~Host() = default;

  virtual Settings& settings() = 0;
  virtual Blame& blame() = 0;

  virtual void log(LogLevel level, std::string_view text) = 0;
  /// The raw print. False when the engine offers none.
  virtual bool print(std::string_view /*text*/) { return false; }

  /// Seconds since 1970, and seconds of processor time.
  virtual std::int64_t unix_time() const = 0;
  virtual double processor_time() const = 0;
  /// A seed that takes the place of the clock, for runs that must repeat.
  virtual std::optional<std::uint64_t> fixed_seed() const { return {}; }

  /// A variable of the process's environment.
  virtual std::optional<std::string> get_environment_variable(const std::string& name) const = 0;
  virtual std::string get_builtin_path() const = 0;
  virtual std::string_view directory_separator() const { return "/"; }
};

}  // namespace loam
