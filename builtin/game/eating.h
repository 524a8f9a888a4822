// Food.
#pragma once

#include "builtin/core.h"

namespace loam {

/// An `on_use` that eats the item. While `enable_damage` is off it is all show, and nothing is used up.
ItemAction item_eat(Core& core, int hp_change, std::string replace_with_item = {}, int poison = 0);

/// For an eating operation: takes one item from the hand and gives the food's replacement, and only then lets the food
/// take effect, so that one who dies of it drops the rest of the stack exactly once. Gives what is left in the hand.
HandResult digest(Core& core, const Food& food, ItemStack stack, Object& user,
                  const std::function<void()>& take_effect);

}  // namespace loam
