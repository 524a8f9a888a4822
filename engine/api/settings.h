// The engine's configuration, by key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/api/map.h"
#include "support/position_text.h"
#include "support/text.h"

namespace loam {

class Settings {
 public:
  virtual ~Settings() = default;

  /// Nothing when unset. What the engine uses, which may differ from what was written where the engine checks values.
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  /// The text as it was given, before any check: what `/set` shows beside the value in use.
  virtual std::optional<std::string> get_as_written(std::string_view key) const { return get(key); }
  /// False, with nothing changed, when the store cannot hold that key or that value.
  virtual bool set(std::string_view key, std::string_view value) = 0;

  std::optional<bool> get_bool(std::string_view key) const {
    const auto text = get(key);
    return text ? std::optional(is_yes(*text)) : std::nullopt;
  }
  /// Unset counts as off.
  bool is_on(std::string_view key) const { return get_bool(key).value_or(false); }
  /// Nothing also when the text is no finite number.
  std::optional<double> get_number(std::string_view key) const { return parse_number(get(key).value_or("")); }
  /// Likewise, when it is no position or lies outside the map.
  std::optional<Vec3> get_pos(std::string_view key) const {
    const auto pos = string_to_pos(get(key).value_or(""));
    return pos && is_valid_pos(*pos) ? pos : std::nullopt;
  }
};

}  // namespace loam
