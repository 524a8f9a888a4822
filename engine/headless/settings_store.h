// The settings: the engine's defaults, under those of a file of `key = value` lines, under those given for this run.
#pragma once

#include <string>

#include "engine/api/settings.h"
#include "support/string_map.h"

namespace loam::headless {

/// Those that the engine asks for often, at every step, node change or save, kept ready to use.
struct StepSettings {
  double time_speed = 72;
  int active_block_range = 3;
  bool enable_damage = false;
  bool enable_rollback_recording = false;
  double rollback_keep_days = 30;
};

class SettingsStore final : public Settings {
 public:
  std::optional<std::string> get(std::string_view key) const override;
  /// Also ends an override of that key.
  bool set(std::string_view key, std::string_view value) override;

  /// For this run only; never written back.
  bool override_for_run(std::string_view key, std::string_view value);

  /// Reads the text of a settings file. Throws an error that names `file_name` and the malformed line.
  void read(std::string_view text, std::string_view file_name);
  /// The text that was read, comments and all, with what `set` has changed.
  std::string text() const;

  /// Follows every change.
  const StepSettings& for_steps() const { return for_steps_; }

 private:
  struct Entry {
    std::string value;
    /// Its place among the lines.
    size_t line;
  };

  void refresh();

  Names lines_;
  StringMap<Entry> entries_;
  Fields overrides_;
  StepSettings for_steps_;
};

}  // namespace loam::headless
