/*
 * Builds the plants of the module as node definitions and hands them to the core, all from the
 * constructor. Each definition starts from small_plant, and the register methods then change what
 * sets their kind apart: waving for flowers, an eating hook for mushrooms, shape and placement for
 * the waterlily. Only place_waterlily runs later, during play, through the hook that
 * register_waterlily leaves in the definition.
 */
#include "flowers/flowers.h"

#include "builtin/game/eating.h"
#include "creative/creative.h"
#include "default/sounds.h"

namespace loam::flowers {
namespace {

constexpr const char* WATERLILY = "flowers:waterlily";

struct OldName {
  const char *old_name, *name;
};
// Several old names may lead to one new name: both flower_dandelion_white and dandelion_white
// become the oxeye daisy.
constexpr OldName OLD_NAMES[] = {
    {"flowers:flower_rose", "flowers:rose"},
    {"flowers:flower_tulip", "flowers:tulip"},
    {"flowers:flower_dandelion_yellow", "flowers:dandelion_yellow"},
    {"flowers:flower_orchid", "flowers:orchid"},
    {"flowers:flower_allium", "flowers:allium"},
    {"flowers:flower_dandelion_white", "flowers:oxeye_daisy"},
    {"flowers:dandelion_white", "flowers:oxeye_daisy"},
    {"flowers:mushroom_spores_brown", "flowers:mushroom_brown"},
    {"flowers:mushroom_spores_red", "flowers:mushroom_red"},
    {"flowers:mushroom_fertile_brown", "flowers:mushroom_brown"},
    {"flowers:mushroom_fertile_red", "flowers:mushroom_red"},
    {"mushroom:brown_natural", "flowers:mushroom_brown"},
    {"mushroom:red_natural", "flowers:mushroom_red"},
};

/// From the ground up. Both measures are sixteenths of a node, counted from its centre.
constexpr Box standing_box(double half_width, double top) {
  // standing_box(2, 5) is 0.25 wide and reaches from -0.5, the floor of the node, up to 0.3125. A
  // negative top ends below the centre: -2 gives -0.125, a box 0.375 high.
  return {-half_width / 16, -0.5, -half_width / 16, half_width / 16, top / 16, half_width / 16};
}

/// What flowers, mushrooms and the waterlily have in common.
ItemDefinition small_plant(std::string_view name, std::string description, Box selection_box, Groups groups) {
  const std::string image = concat("flowers_", name, ".png");
  return {
      .description = std::move(description),
      .drawtype = DrawType::plantlike,
      .tiles = {image},
      .inventory_image = image,
      .wield_image = image,
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .selection_box = fixed_box(selection_box),
      .walkable = false,
      .buildable_to = true,
      .groups = std::move(groups),
      .sounds = base::node_sound_leaves_defaults(),
  };
}

}  // namespace

// The callbacks registered from here hold this object's address, so it must stay in place for as
// long as the core may call them.
Flowers::Flowers(Core& core, const creative::Creative& creative) : core_(core), creative_(creative) {
  if (core.map.get_mapgen_params().mgname == "v6")
    register_mgv6_decorations();
  else
    register_decorations();
  for (const auto& [old_name, name] : OLD_NAMES) core.register_alias(old_name, name);
  register_flowers();
  register_mushrooms();
  register_spreading();
  register_waterlily();
}

void Flowers::register_flowers() {
  // The rows carry only their colour group; the loop below adds what all flowers share.
  datas = {
      {"rose", "Rose", standing_box(2, 5), {{"color_red", 1}}},
      {"tulip", "Orange Tulip", standing_box(2, 3), {{"color_orange", 1}}},
      {"dandelion_yellow", "Yellow Dandelion", standing_box(2, 4), {{"color_yellow", 1}}},
      {"orchid", "Blue Orchid", standing_box(2, 2), {{"color_blue", 1}}},
      {"allium", "Allium", standing_box(5, -1), {{"color_violet", 1}}},
      {"oxeye_daisy", "White Oxeye", standing_box(5, -2), {{"color_white", 1}}},
  };
  // By reference, so that the public table also ends up with the full groups.
  for (FlowerData& row : datas) {
    // The group flora is what the flower spread looks for. Mushrooms and the waterlily go without
    // it, so they neither spread that way nor count towards a crowded meadow.
    row.groups = row.groups.with({{"flammable", 1}, {"snappy", 3}, {"flower", 1}, {"flora", 1}, {"attached_node", 1}});
    ItemDefinition flower = small_plant(row.name, row.description, row.selection_box, row.groups);
    flower.waving = 1;
    core_.register_node("flowers:" + row.name, std::move(flower));
  }
}

void Flowers::register_mushrooms() {
  const auto register_mushroom = [&](const char* name, const char* description, Box selection_box, int food_value) {
    ItemDefinition mushroom =
        small_plant(name, description, selection_box, {{"snappy", 3}, {"attached_node", 1}, {"flammable", 1}});
    mushroom.on_use = item_eat(core_, food_value);
    core_.register_node(concat("flowers:", name), std::move(mushroom));
  };
  register_mushroom("mushroom_red", "Red Mushroom", standing_box(4, -1), -5);
  register_mushroom("mushroom_brown", "Brown Mushroom", standing_box(3, -2), 1);
}

void Flowers::register_waterlily() {
  // A top of -7.5 leaves a sheet 1/32 of a node thick. The selection box is slightly narrower than
  // the drawn box, which spans the whole node.
  ItemDefinition lily =
      small_plant("waterlily", "Waterlily", standing_box(7, -7.5), {{"snappy", 3}, {"flower", 1}, {"flammable", 1}});
  lily.drawtype = DrawType::nodebox;
  lily.paramtype2 = ParamType2::facedir;
  lily.node_box = fixed_box(standing_box(8, -7.5));
  lily.floodable = true;
  // Lets the player point at the water itself, which place_waterlily needs to find as
  // pointed.under.
  lily.liquids_pointable = true;
  lily.node_placement_prediction = "";
  lily.on_place = hook(&Flowers::place_waterlily, *this);
  core_.register_node(WATERLILY, std::move(lily));
}

// Each refusal hands the stack back as it came. The checks run from the node pointed at to the
// node above it, where the lily goes, and nothing is changed before the last has passed.
HandResult Flowers::place_waterlily(ItemStack stack, Object* placer, const PointedThing& pointed) const {
  if (!pointed.is_node()) return stack;
  const Node under = core_.map.get_node(pointed.under);
  // A node with its own right-click action takes precedence: its result is returned and no lily is
  // placed.
  if (under.def->on_rightclick) return under.def->on_rightclick(pointed.under, under, placer, stack, pointed);
  // Both tests are needed: the first rules out flowing water, the second sources of other liquids.
  if (under.def->liquidtype != LiquidType::source || under.group("water") <= 0) return stack;

  const std::string& name = player_name(placer);
  // Protection is asked for the lily's own position, not for that of the water below.
  if (core_.is_protected(pointed.above, name)) {
    core_.players.chat_send_player(name, "Node is protected");
    core_.record_protection_violation(pointed.above, name);
    return stack;
  }
  if (!core_.map.get_node(pointed.above).def->buildable_to) return stack;
  // The random number becomes the facedir value, so that lilies do not all face the same way.
  // set_node stands first in the condition because it must run for creative players too; an item
  // is taken only when it succeeded and the player is not in creative mode.
  if (core_.map.set_node(pointed.above, WATERLILY, core_.random.between(0, 3)) && !creative_.is_enabled_for(name))
    stack.take_item();
  return stack;
}

}  // namespace loam::flowers
