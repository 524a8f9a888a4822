// Pieces for placement hooks of one's own.
#pragma once

#include "builtin/core.h"

namespace loam {

/// Whether a node can be put there: the cell is loaded, and what it holds can be built over.
bool is_free(const Map& map, NodePos pos);

/// False, with the violation recorded, when the position is protected against that player.
bool may_change(const Core& core, NodePos pos, std::string_view name);

/// Runs the pointed node's right-click hook, unless the placer sneaks. Gives what is then left in the hand, or
/// nothing when no hook ran and placing can go ahead.
std::optional<ItemStack> rightclick_pointed_node(Core& core, const ItemStack& stack, Object* placer,
                                                 const PointedThing& pointed);

/// An `on_place` for facedir nodes such as trunks: the node's top points away from the face it is placed on.
HandResult rotate_node(Core& core, ItemStack stack, Object* placer, const PointedThing& pointed);

}  // namespace loam
