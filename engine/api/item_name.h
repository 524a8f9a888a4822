// The forms that the name of an item or an entity takes: "module:thing", ":module:thing" and "group:kind".
#pragma once

#include <string_view>

namespace loam {

/// In a recipe or a list of nodes, such a name stands for every member of the group.
constexpr bool is_group_name(std::string_view name) { return name.starts_with("group:"); }

/// "default:stone" gives "stone", and "group:wood" gives "wood". A name without a prefix stays whole.
constexpr std::string_view without_prefix(std::string_view name) { return name.substr(name.find(':') + 1); }

/// A name as the registry stores it, without the leading ":" that lifts the module prefix rule.
constexpr std::string_view registered_name(std::string_view name) { return name.substr(name.starts_with(':')); }

}  // namespace loam
