// The slot in the inventory and workbench forms that halves a stack.
#pragma once

#include "builtin/core.h"

namespace loam::base {

/// Creates the detached inventory "split", or replaces it. All players share its one slot, which takes half of what
/// is offered, rounded down.
inline void create_split_inventory(Core& core) {
  const auto half = [](const InvRef&, const InventoryTransfer& put, Player&) { return put.stack.count() / 2; };
  core.create_detached_inventory("split", {.allow_put = half}).set_size("main", 1);
}

}  // namespace loam::base
