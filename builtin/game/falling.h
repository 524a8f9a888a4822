// Nodes that fall, or break off, when their support goes.
#pragma once

#include "builtin/core.h"

namespace loam {

/// Turns the node into a falling entity. False for "air" and "ignore", and when the spawn is refused.
bool spawn_falling_node(Core& core, NodePos pos);

/// Whether the node fell, or an attached node at or beside it broke off.
bool check_single_for_falling(Core& core, NodePos pos);

/// Checks the position and its neighbours, and theirs wherever something changed, until all is at rest.
void check_for_falling(Core& core, NodePos pos);

/// To call after removing or moving a node by other means than digging.
inline void nodeupdate(Core& core, NodePos pos) { check_for_falling(core, pos); }

}  // namespace loam
