/*
 * Fills the core with the base content. The constructor passes either the core or the half-built
 * `Base` to one registration function after another, then hooks in the starter kit for new
 * players.
 */
#include "default/base.h"

#include "default/contents.h"

namespace loam::base {
namespace {

void give_starter_kit(Player& player) {
  // An item string may end in a count: one sword, eight torches, 64 wood.
  for (const char* item : {"default:sword_steel", "default:torch 8", "default:wood 64"})
    player.get_inventory().add_item("main", item);
}

}  // namespace

Base::Base(Core& core) : LeafDecay(core), PlayerModels(core), core(core) {
  register_node_actions(*this);

  register_stone_nodes(core);
  register_ground_nodes(core);
  register_tree_nodes(*this);
  register_plant_nodes(*this);
  register_liquids(core);
  register_glass(*this);
  register_special_nodes(core);
  register_sponges(core);
  register_snow_and_ice(core);
  register_chests(core);

  register_tools(core);
  register_craftitems(core);
  register_recipes(core);
  register_mapgen(*this);
  register_tree_growth(core);
  register_aliases(core);
  register_furnace(core);
  register_workbench(core);

  core.register_on_newplayer(give_starter_kit);
}

}  // namespace loam::base
