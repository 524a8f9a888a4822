// The settings: the engine's defaults, under those of a file of `key = value` lines, under those given for this run.
#pragma once

#include <functional>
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
  /// A value that cannot be read as its setting's type, or lies outside its range, gives way to what
  /// `known_settings` says.
  std::optional<std::string> get(std::string_view key) const override;
  /// Also ends an override of that key.
  bool set(std::string_view key, std::string_view value) override;

  /// Whether a line of the file can hold that key.
  static bool can_hold_key(std::string_view key);

  /// For this run only; never written back.
  bool override_for_run(std::string_view key, std::string_view value);

  /// Reads the text of a settings file. Throws an error that names `file_name` and the malformed line.
  void read(std::string_view text, std::string_view file_name);
  /// The text that was read, comments and all, with what `set` has changed.
  std::string text() const;

  /// Values that cannot be read as their settings' types, and keys of the file or of an override that nothing here
  /// reads: one line for each, as it is taken. Those from before this call come first.
  void report_warnings_to(std::function<void(std::string_view)> report);

  /// Follows every change.
  const StepSettings& for_steps() const { return for_steps_; }

 private:
  struct Entry {
    std::string value;
    /// Its place among the lines.
    size_t line;
  };

  struct Check {
    /// Begins the warning: where the value was given.
    std::string where;
    bool names_unknown_keys = false;
    /// A value of the file, which an override given before it was read takes the place of.
    bool yields_to_overrides = false;
  };

  /// The text given for the key, by an override or the file.
  const std::string* given_value(std::string_view key) const;
  void refresh();
  void check(std::string_view key, std::string_view value, const Check& how);
  /// In the order of the lines.
  void check_file(std::string_view file_name);
  void warn(std::string warning);

  Names lines_;
  StringMap<Entry> entries_;
  Fields overrides_;
  StepSettings for_steps_;
  std::function<void(std::string_view)> report_;
  Names pending_;
};

}  // namespace loam::headless
