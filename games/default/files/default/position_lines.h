// The form in which world files keep a position for each player.
#pragma once

#include "support/string_map.h"
#include "support/text.h"
#include "support/vector.h"

namespace loam::base {

/// A line for each: "12.0 5.5 -3.0 alice".
inline std::string position_lines(const StringMap<Vec3>& by_name) {
  std::string text;
  for (const auto& [name, pos] : by_name)
    text += concat(fixed_text(pos.x, 1), ' ', fixed_text(pos.y, 1), ' ', fixed_text(pos.z, 1), ' ', name, '\n');
  return text;
}

}  // namespace loam::base
