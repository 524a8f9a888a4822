// The default hooks of each item type. They look the item actions up at every call.
#pragma once

#include "builtin/game/item_actions.h"

namespace loam {

ItemDefinition default_definition(ItemType type, const ItemActions& actions);

/// Gives `item` those hooks of `defaults` that it lacks.
void fill_in_hooks(ItemDefinition& item, const ItemDefinition& defaults);

}  // namespace loam
