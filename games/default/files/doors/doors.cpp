/*
 * Defines the wooden doors and the steel door and hands each to register_door, which makes the
 * item and its nodes. Both sorts pass through one helper that derives the item's name and textures
 * from a short kind and adds a recipe where there is a material. Loading also sets up aliases for
 * the plain wooden door and registers the trapdoors.
 */
#include "doors/doors.h"

#include "doors/trapdoors.h"

namespace loam::doors {
namespace {

struct WoodenDoor {
  const char *kind, *description;
  /// "" for a door without a recipe.
  std::string_view material;
};
// Each kind must have textures named after it, as register_kind builds their file names from it.
constexpr WoodenDoor WOODEN_DOORS[] = {
    {"wood", "Wooden Door", "group:wood"},
    {"acacia", "Wooden Acacia Door", "default:acacia_wood"},
    {"birch", "Wooden Birch Door", ""},
    {"dark_oak", "Wooden Dark Oak Door", ""},
    {"jungle", "Wooden Jungle Door", "default:junglewood"},
};

/// The item and the textures are named after the kind.
void register_kind(Core& core, std::string_view kind, std::string_view material, const char* edge,
                   DoorDefinition door) {
  // "steel" gives the item "doors:door_steel" with the image "door_steel.png", and
  // "door_steel_b.png" and "door_steel_a.png" for the lower and upper front.
  const std::string stem = concat("door_", kind), name = "doors:" + stem;
  door.inventory_image = stem + ".png";
  door.tiles_bottom = {stem + "_b.png", edge};
  door.tiles_top = {stem + "_a.png", edge};
  register_door(core, name, door);

  // Two wide and used for three rows, so a door costs six of its material. With no material the
  // row is left unused.
  const Names row(2, std::string(material));
  if (!material.empty()) core.register_craft(Shaped{.output = name, .recipe = {row, row, row}});
}

}  // namespace

void load(Core& core) {
  for (const auto& [kind, description, material] : WOODEN_DOORS)
    register_kind(core, kind, material, "door_brown.png",
                  {
                      .description = description,
                      .groups = {{"snappy", 1},
                                 {"choppy", 2},
                                 {"oddly_breakable_by_hand", 2},
                                 {"flammable", 2},
                                 {"door", 1},
                                 {"mese", 1}},
                  });
  // Level 2 puts it beyond wooden, stone and golden tools, whose level is 1 in tools.cpp. Only its
  // placer may open or dig it.
  register_kind(core, "steel", "default:steel_ingot", "door_grey.png",
                {
                    .description = "Steel Door",
                    .groups = {{"snappy", 1},
                               {"bendy", 2},
                               {"cracky", 1},
                               {"melty", 2},
                               {"level", 2},
                               {"door", 1},
                               {"sparvel_effector_on", 1},
                               {"mese", 1}},
                    .only_placer_can_open = true,
                });

  // Both states lead to variant 1, so "doors:door_wood_a_o" and "doors:door_wood_a_c" each become
  // the top half "doors:door_wood_t_1".
  for (const char* state : {"c", "o"}) {
    core.register_alias(concat("doors:door_wood_a_", state), "doors:door_wood_t_1");
    core.register_alias(concat("doors:door_wood_b_", state), "doors:door_wood_b_1");
  }
  register_trapdoors(core);
}

}  // namespace loam::doors
