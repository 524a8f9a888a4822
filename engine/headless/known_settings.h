// The settings that the engine and the game shipped with it read: each one's type and range, and what takes the
// place of a value that cannot be read as that.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace loam::headless {

enum class SettingType {
  /// On or off.
  flag,
  number,
  whole_number,
  /// Any text; those who read it make what they can of it.
  text,
  /// Names joined by commas. Empty, it names none.
  privileges,
  /// `X,Y,Z` or `(X,Y,Z)`, within the map.
  position,
  /// `CHANCE,COUNT` of a spawn rule. A field that is not a number leaves the rule's own; a value that holds no number
  /// at all gives way like any other, but where none can take its place, the rule still takes it as set.
  chance_and_count,
};

struct KnownSetting {
  std::string_view key;
  SettingType type;
  /// What the game uses while the setting is unset, and so what a value that cannot be read gives way to where no
  /// other source holds one that can. Empty where the game has no such value, or one that depends on more than this
  /// setting; the setting counts as unset then.
  std::string_view fallback;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

std::span<const KnownSetting> known_settings();
/// Null for a key that nothing here reads.
const KnownSetting* find_known_setting(std::string_view key);

/// Whether a module owns the key: `MODULE:NAME`. Nothing here can tell whether one reads it.
constexpr bool is_module_key(std::string_view key) { return key.find(':') != key.npos; }

/// How a value reads as its setting's type.
struct SettingReading {
  /// What is used: the value, or the bound of the range nearest to it. Nothing when the value is empty or cannot be
  /// read, and so gives way to the next source that holds one: the file after `--set`, then the default.
  std::optional<std::string> value;
  /// Why the value cannot be used as it stands, or what it means where that may well surprise; empty when nothing
  /// needs saying.
  std::string complaint;
};

/// An empty value counts as unset, without complaint, except for privileges.
SettingReading read_setting(const KnownSetting& setting, std::string_view value);

}  // namespace loam::headless
