// Food.
#pragma once

#include "builtin/core.h"

namespace loam {

/// An `on_use` that eats the item. While `enable_damage` is off it is all show, and nothing is used up.
ItemAction item_eat(Core& core, int hp_change, std::string replace_with_item = {}, int poison = 0);

/// For an eating operation: takes one item off the stack and hands the food's replacement to the user, in the hand
/// when that is free. Gives what is left in the hand.
ItemStack use_up_food(Core& core, const Food& food, ItemStack stack, Object& user);

}  // namespace loam
