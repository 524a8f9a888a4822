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
  /// `X,Y,Z`, which the rules that read it check themselves.
  position,
};

struct KnownSetting {
  std::string_view key;
  SettingType type;
  /// What a value that cannot be read, or lies outside the range, gives way to; empty: the setting counts as unset.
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
  /// What is used; nothing when the setting counts as unset.
  std::optional<std::string> value;
  /// Why the value as it stands cannot be used; empty when it can.
  std::string complaint;
};

/// For a reading with a complaint: "so 72 is used", or "so it counts as unset".
std::string what_is_used(const SettingReading& reading);

/// An empty value counts as unset, without complaint.
SettingReading read_setting(const KnownSetting& setting, std::string_view value);

}  // namespace loam::headless
