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
  /// A value that is empty or cannot be read as its setting's type gives way to the next source that holds one that
  /// can: an override to the file, the file to the default. One outside its range gives way to the nearest bound.
  std::optional<std::string> get(std::string_view key) const override;
  /// An override's value, else the file's, else the default: what was given, before any check.
  std::optional<std::string> get_as_written(std::string_view key) const override;
  /// Also ends an override of that key.
  bool set(std::string_view key, std::string_view value) override;

  /// Whether a line of the file can hold that key.
  static bool can_hold_key(std::string_view key);

  /// For this run only; never written back. Before the file is read, its value is checked once the file is.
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

  /// Where a value comes from, in the order in which they give way to each other.
  enum class Source { run, file, defaults };

  struct Use {
    std::optional<std::string> value;
    Source source = Source::defaults;
    /// A value that cannot be read, which its readers take as set all the same.
    bool is_unreadable = false;
  };

  struct Check {
    Source source;
    /// Begins the warning: where the value was given.
    std::string where;
    bool names_unknown_keys = false;
  };

  /// Null when that source does not hold the key.
  const std::string* given_value(std::string_view key, Source source) const;
  /// What is used of the sources from `first` on; after one that cannot be read, the default is `known_settings`'.
  Use use(std::string_view key, Source first, bool follows_unreadable = false) const;
  /// "so 72 is used", as it follows the complaint about a value from `source`.
  std::string what_is_used_instead(std::string_view key, Source source) const;
  void refresh();
  void check(std::string_view key, const Check& how);
  /// In the order of the lines.
  void check_file(std::string_view file_name);
  void warn(std::string warning);

  Names lines_;
  StringMap<Entry> entries_;
  Fields overrides_;
  /// Nothing until a file is read.
  std::optional<std::string> file_name_;
  /// Given before the file was read, in that order.
  Names unchecked_overrides_;
  StepSettings for_steps_;
  std::function<void(std::string_view)> report_;
  Names pending_;
};

}  // namespace loam::headless
