// The names that a line can hold: to check one, to suggest one and to complete one.
#pragma once

#include "builtin/core.h"

namespace loam {

Names item_names(const Core& core);
Names node_names(const Core& core);
/// `group:NAME` for each group that a registered node is in, once each.
Names node_group_names(const Core& core);
/// Of those who are connected.
Names player_names(const Core& core);

/// Both follow an alias, and throw LineError with a suggestion when there is none.
const ItemDefinition& item_named(const Core& core, std::string_view name);
const ItemDefinition& node_named(const Core& core, std::string_view name);

/// What people call an item: the first line of its description, or else its name.
std::string title_of(const ItemDefinition& item);
/// The same for what a wielded stack holds: "the hand" when it is empty.
std::string title_of(const ItemStack& stack);

}  // namespace loam
