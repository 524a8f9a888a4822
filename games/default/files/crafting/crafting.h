// The survival inventory form, with its armor slots and its small crafting grid; and chests of 36 slots.
#pragma once

#include "gorvane/armor.h"

namespace loam::crafting {

class Crafting {
 public:
  Crafting(Core& core, base::Base& base, const gorvane::Armor& armor);

  /// Makes it the player's inventory form. From then on, closing any form throws out the crafting grid.
  void set_survival_form(Player& player) const;

 private:
  bool receive_fields(Player& player, std::string_view formname, const Fields& fields) const;

  Core& core_;
  const gorvane::Armor& armor_;
};

/// Fills in the base module's chest forms, and makes plain chests grow.
void register_chest_forms(base::Base& base);

}  // namespace loam::crafting
