// What a container held falls out of it.
#pragma once

#include "builtin/game/item_entity.h"

namespace loam::base {

/// Drops a stack within half a node of `pos`, at its height.
inline void spill_stack(Core& core, NodePos pos, const ItemStack& stack) {
  if (stack.empty()) return;
  const auto offset = [&] { return core.random.between(0, 10) / 10.0 - 0.5; };
  // The node's very edge may belong to a block that is not loaded.
  if (!spawn_item(core, Vec3(pos) + Vec3{offset(), 0, offset()}, stack)) spawn_item(core, pos, stack);
}

/// An `after_dig_node` that drops everything in the node's inventory.
inline void spill_inventory(Core& core, NodePos pos, Node, const NodeMetadata& old_metadata, Object*) {
  for (const auto& [name, list] : old_metadata.inventory)
    for (const ItemStack& stack : list.stacks) spill_stack(core, pos, stack);
}

}  // namespace loam::base
