// The four species of tree, each with its trunk, planks, leaves and sapling; and apples.
#include "builtin/game/eating.h"
#include "builtin/game/placing.h"
#include "default/contents.h"
#include "default/item_names.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

/// Leaf decay spares a node whose param2 is not 0.
constexpr int PLACED_BY_HAND = 1;

// The name goes to both own_item and own_texture, so one entry settles what an item is called and
// which picture it shows. The description is the text that players read.
struct Kind {
  const char *name, *description;
};

// Entries are filled in by position, and register_tree_nodes unpacks them by position too, so a
// change to the order of these four fields must be made in all three places. The names recur as
// full item names in TREES in tree_growth.cpp, and some in the recipes for doors, so a renamed
// trunk, leaf, sapling or plank has to be renamed there as well.
constexpr struct Species {
  Kind trunk, planks, leaves, sapling;
} SPECIES[] = {
    {{"tree", "Tree"}, {"wood", "Wooden Planks"}, {"leaves", "Leaves"}, {"sapling", "Sapling"}},
    {{"jungletree", "Jungle Tree"},
     {"junglewood", "Junglewood Planks"},
     {"jungleleaves", "Jungle Leaves"},
     {"junglesapling", "Jungle Sapling"}},
    {{"pine_tree", "Pine Tree"},
     {"pine_wood", "Pine Wood Planks"},
     {"pine_needles", "Pine Needles"},
     {"pine_sapling", "Pine Sapling"}},
    {{"acacia_tree", "Acacia Tree"},
     {"acacia_wood", "Acacia Wood Planks"},
     {"acacia_leaves", "Acacia Leaves"},
     {"acacia_sapling", "Acacia Tree Sapling"}},
};

// The facedir param2 lets a trunk lie on its side. That happens through rotate_node when a player
// places one, whereas grow_tree sets its trunks by name alone, without a facing.
void register_trunk(Core& core, Kind trunk) {
  // Used twice in the tiles, for the top and the bottom; the third tile, with the bark, serves for
  // the sides.
  const std::string cut_end = own_texture(concat(trunk.name, "_top"));
  core.register_node(own_item(trunk.name),
                     {
                         .description = trunk.description,
                         .tiles = {cut_end, cut_end, own_texture(trunk.name)},
                         .paramtype2 = ParamType2::facedir,
                         .is_ground_content = false,
                         .groups = {{"tree", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
                         .sounds = node_sound_wood_defaults(),
                         .on_place = hook(rotate_node, core),
                     });
}

// Membership of the group "wood" is what makes the planks of each species fit a recipe that asks
// for "group:wood", such as those of the workbench, the wooden door and the trapdoor. Without it a
// species' planks would work only where they are named outright.
void register_planks(Core& core, Kind planks) {
  core.register_node(own_item(planks.name),
                     {
                         .description = planks.description,
                         .tiles = {own_texture(planks.name)},
                         .is_ground_content = false,
                         .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"wood", 1}},
                         .sounds = node_sound_wood_defaults(),
                     });
}

// At most one entry of the drop table is given, and they are tried in order: a sapling with a
// chance of 1 in 20, or else the leaves themselves, which have no rarity. With the leaves first,
// no sapling would ever drop. The "leafdecay" rating of 3 is the distance to which
// MAX_CROWN_RADIUS in tree_growth.cpp keeps its crowns. It takes the Base, not just its Core,
// because the placing callback is a method of Base.
void register_leaves(Base& base, Kind leaves, Kind sapling) {
  base.core.register_node(
      own_item(leaves.name),
      {
          .description = leaves.description,
          .drawtype = DrawType::allfaces_optional,
          .tiles = {own_texture(leaves.name)},
          .visual_scale = 1.3,
          .waving = 1,
          .paramtype = ParamType::light,
          .is_ground_content = false,
          .groups = {{"snappy", 3}, {"leafdecay", 3}, {"flammable", 2}, {"leaves", 1}},
          .drop = DropTable{.max_items = 1, .items = {{{own_item(sapling.name)}, 20}, {{own_item(leaves.name)}}}},
          .sounds = node_sound_leaves_defaults(),
          .after_place_node = hook(&Base::after_place_leaves, base),
      });
}

// The group "sapling" makes the growth action in tree_growth.cpp visit this node, but grow_sapling
// then looks for its exact name in TREES. A species added here without an entry there has a
// sapling that stays a sapling. As an "attached_node" it drops when the node beneath it goes.
void register_sapling(Core& core, Kind sapling) {
  const std::string image = own_texture(sapling.name);
  core.register_node(
      own_item(sapling.name),
      {
          .description = sapling.description,
          .drawtype = DrawType::plantlike,
          .tiles = {image},
          .inventory_image = image,
          .wield_image = image,
          .paramtype = ParamType::light,
          .sunlight_propagates = true,
          .selection_box = fixed_box({-0.3, -0.5, -0.3, 0.3, 0.35, 0.3}),
          .walkable = false,
          .groups = {{"snappy", 2}, {"dig_immediate", 3}, {"flammable", 2}, {"attached_node", 1}, {"sapling", 1}},
          .sounds = node_sound_leaves_defaults(),
      });
}

// The ordinary apple also hangs in trees, as the fruit that grow_layer puts among the lowest
// leaves, so it decays with them and needs the same mark when a player places it. The golden one
// has no part in leaf decay and so gets neither the groups nor the callback.
void register_apples(Base& base) {
  Core& core = base.core;
  // Shared by both apples. It is const, so the call of with() below yields an extended set for the
  // ordinary apple and leaves this one as it is for the golden apple.
  const Groups fruit = {{"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}, {"foodstuffs", 1}};
  core.register_node("default:apple",
                     {
                         .description = "Apple",
                         .drawtype = DrawType::plantlike,
                         .tiles = {"default_apple.png"},
                         .inventory_image = "default_apple.png",
                         .visual_scale = 0.75,
                         .paramtype = ParamType::light,
                         .sunlight_propagates = true,
                         .selection_box = fixed_box({-3. / 16, -7. / 16, -3. / 16, 3. / 16, 4. / 16, 3. / 16}),
                         .is_ground_content = false,
                         .walkable = false,
                         .groups = fruit.with({{"leafdecay", 3}, {"leafdecay_drop", 1}}),
                         .sounds = node_sound_leaves_defaults(),
                         .on_use = item_eat(core, 2),
                         .after_place_node = hook(&Base::after_place_leaves, base),
                     });
  // Eating it counts for 8, four times the 2 of an ordinary apple.
  core.register_node("default:apple_gold", {
                                               .description = "Golden Apple",
                                               .drawtype = DrawType::plantlike,
                                               .tiles = {"default_apple_gold.png"},
                                               .inventory_image = "default_apple_gold.png",
                                               .paramtype = ParamType::light,
                                               .sunlight_propagates = true,
                                               .selection_box = fixed_box({-0.2, -0.5, -0.2, 0.2, 0, 0.2}),
                                               .walkable = false,
                                               .groups = fruit,
                                               .sounds = node_sound_defaults(),
                                               .on_use = item_eat(core, 8),
                                           });
}

}  // namespace

// Runs after a player has placed leaves or an apple. It reads the node back and changes only
// param2, so one method does for all the nodes that are registered with it. Nodes set by a growing
// tree don't get the mark, which is how decay tells them apart. Returning false leaves the usual
// removal of the placed item from the stack in force.
bool Base::after_place_leaves(NodePos pos, Object*, ItemStack&, const PointedThing&) const {
  core.map.set_node(pos, core.map.get_node(pos).with_param2(PLACED_BY_HAND));
  return false;
}

// Leaves are registered before the sapling that they may drop, which works because the drop table
// refers to it by name.
void register_tree_nodes(Base& base) {
  for (const auto& [trunk, planks, leaves, sapling] : SPECIES) {
    register_trunk(base.core, trunk);
    register_planks(base.core, planks);
    register_leaves(base, leaves, sapling);
    register_sapling(base.core, sapling);
  }
  // Only the planks of the first species join this group. The call follows the loop because the
  // node that it extends is registered there.
  base.core.add_group("default:wood", {{"building", 1}});
  register_apples(base);
}

}  // namespace loam::base
