// What the base module registers while it loads: one function for each of its files. Not for other modules.
#pragma once

#include "default/base.h"

namespace loam::base {

void register_node_actions(Base& base);

void register_stone_nodes(Core& core);
void register_ground_nodes(Core& core);
void register_tree_nodes(Base& base);
void register_plant_nodes(Base& base);
void register_liquids(Core& core);
void register_glass(Base& base);
void register_special_nodes(Core& core);
void register_sponges(Core& core);
void register_snow_and_ice(Core& core);
void register_chests(Core& core);

void register_tools(Core& core);
void register_craftitems(Core& core);
void register_recipes(Core& core);
void register_mapgen(Base& base);
void register_tree_growth(Core& core);
void register_aliases(Core& core);
void register_furnace(Core& core);
void register_workbench(Core& core);

}  // namespace loam::base
