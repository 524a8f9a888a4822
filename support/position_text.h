// Positions as players and world files write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "support/vector.h"

namespace loam {

/// "(1,2.5,-3)"
std::string pos_to_string(Vec3 pos);
/// "(1.0,2.5,-3.0)" with one decimal.
std::string pos_to_string(Vec3 pos, int decimals);

/// Three numbers parted by commas or blanks, with or without parentheses around them.
std::optional<Vec3> string_to_pos(std::string_view text);
/// Two positions, each in parentheses.
std::optional<std::pair<Vec3, Vec3>> string_to_area(std::string_view text);

}  // namespace loam
