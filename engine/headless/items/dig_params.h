// How long a tool takes over a node, and what that costs it.
#pragma once

#include "engine/api/tool.h"

namespace loam::headless {

/// The fastest of the tool's capabilities that has a time for one of the groups and reaches the node's `level`.
/// `dig_immediate` 2 and 3 yield to anything, without wear, unless the tool has a capability of that name.
DigParams dig_params(const Groups& groups, const ToolCapabilities& tool);

}  // namespace loam::headless
