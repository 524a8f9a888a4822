// Chests of 36 slots: the forms that show them, and the growing of smaller ones.
#include "crafting/crafting.h"
#include "default/form_parts.h"

namespace loam::crafting {
namespace {

// The slot count must match the 9 by 4 `main` list that chest_form draws.
constexpr int CHEST_VERSION = 2, CHEST_SLOTS = 9 * 4;

// `location` says whose `main` list fills the upper part. Below it, the player's slots 9 to 35
// come first and slots 0 to 8 form the last row.
std::string chest_form(std::string_view location) {
  return concat("size[9,9.75]", base::EXIT_BUTTON, "background[-0.19,-0.25;9.41,10.48;crafting_inventory_chest.png]",
                base::PAINTED_FORM_COLORS, "list[", location,
                ";main;0,0.5;9,4;]"
                "list[current_player;main;0,5.5;9,3;9]"
                "list[current_player;main;0,8.74;9,1;]");
}

// The stored version makes repeated calls return at once, which matters because the timed action
// below visits plain chests every second.
void grow_chest(MetaRef meta) {
  if (meta.get_int("chest_inv_ver") >= CHEST_VERSION) return;
  meta.get_inventory().set_size("main", CHEST_SLOTS);
  meta.set_int("chest_inv_ver", CHEST_VERSION);
}

}  // namespace

// Plain chests share one fixed form. A locked chest is not among the nodes of the timed action, so
// it grows when its form is asked for.
void register_chest_forms(base::Base& base) {
  Map& map = base.core.map;
  base.chest_formspec = chest_form("current_name");
  base.get_locked_chest_formspec = [&map](NodePos pos) {
    grow_chest(map.get_meta(pos));
    return chest_form(base::node_location(pos));
  };
  base.core.register_abm({
      .label = "Chest growth",
      .nodenames = {"default:chest"},
      .interval = 1,
      .chance = 1,
      .action = [&map](NodePos pos, Node, ObjectCounts) { grow_chest(map.get_meta(pos)); },
  });
}

}  // namespace loam::crafting
