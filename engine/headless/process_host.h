// The Host of a script environment, served by this process. The server has one, and so has each player's client.
#pragma once

#include "engine/api/host.h"
#include "engine/headless/settings_store.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

/// Seconds since 1970.
std::int64_t wall_clock_time();

class ProcessHost final : public Host {
 public:
  explicit ProcessHost(const Subsystems& world) : world_(world) {}

  Settings& settings() override { return world_.settings; }
  Blame& blame() override { return blame_; }
  void log(LogLevel level, std::string_view text) override;
  std::int64_t unix_time() const override;
  double processor_time() const override;
  std::optional<std::uint64_t> fixed_seed() const override;
  std::optional<std::string> get_environment_variable(const std::string& name) const override;
  std::string get_builtin_path() const override { return "builtin"; }

 private:
  const Subsystems& world_;
  Blame blame_;
};

}  // namespace loam::headless
