// Where a player would stand who came down from the sky.
#pragma once

#include <optional>

#include "support/vector.h"

namespace loam {

namespace headless {
class VoxelMap;
}

/// The topmost solid or liquid node above or below `column`, loading what it passes. A treetop counts only when there
/// is no room under it.
std::optional<NodePos> find_ground(headless::VoxelMap& map, NodePos column);

}  // namespace loam
