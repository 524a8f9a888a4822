// Water, river water and lava, each as a source and as a flowing node.
#include "default/contents.h"
#include "default/item_names.h"
#include "default/sounds.h"

namespace loam::base {
namespace {

// `name` is the stem for nodes and textures: "lava" leads to "default:lava_source",
// "default:lava_flowing" and "default_lava.png".
struct Liquid {
  const char *name, *description;
  /// Seconds for one loop of the texture.
  double source_loop, flowing_loop;
};

// "water_source" as `node` gives the texture "default_water_source_animated.png".
Tile animated(std::string_view node, double loop, bool backface_culling) {
  return {own_texture(concat(node, "_animated")), {TileAnimation{.length = loop}, backface_culling}};
}

/// `shared` holds what is particular to this liquid and the same in both of its nodes.
void register_liquid(Core& core, const Liquid& liquid, ItemDefinition shared) {
  // Both names are made first because each of the two nodes has to name the other.
  const std::string source_name = concat(liquid.name, "_source"), flowing_name = concat(liquid.name, "_flowing");
  shared.paramtype = ParamType::light;
  // Not being ground content keeps the cave generator from carving the liquid away. Bodies pass
  // through it, and it can be neither pointed at nor dug.
  shared.is_ground_content = shared.walkable = shared.pointable = shared.diggable = false;
  // A node placed into the liquid takes its place.
  shared.buildable_to = true;
  shared.drowning = 1;
  // The engine reads this pair to know which node to create when the liquid spreads or settles, so
  // both nodes carry the same pair.
  shared.liquid_alternative_source = own_item(source_name);
  shared.liquid_alternative_flowing = own_item(flowing_name);
  shared.drop = "";

  // This must be a copy, since `shared` is moved into the flowing node further down.
  ItemDefinition source = shared;
  source.description = concat(liquid.description, " Source");
  source.drawtype = DrawType::liquid;
  source.tiles = {animated(source_name, liquid.source_loop, true)};
  source.special_tiles = {animated(source_name, liquid.source_loop, false)};
  source.liquidtype = LiquidType::source;
  core.register_node(own_item(source_name), std::move(source));

  ItemDefinition flowing = std::move(shared);
  flowing.description = concat("Flowing ", liquid.description);
  flowing.drawtype = DrawType::flowingliquid;
  // The plain tile is a still image. A flowing liquid is drawn from the two special tiles, the
  // first showing its back faces and the second hiding them.
  flowing.tiles = {own_texture(liquid.name)};
  flowing.special_tiles = {animated(flowing_name, liquid.flowing_loop, false),
                           animated(flowing_name, liquid.flowing_loop, true)};
  flowing.liquidtype = LiquidType::flowing;
  // Added to the flowing node alone. Its other groups match the source, so a search for
  // `group:water` finds both.
  flowing.groups.set("not_in_creative_inventory", 1);
  core.register_node(own_item(flowing_name), std::move(flowing));
}

}  // namespace

void register_liquids(Core& core) {
  const Groups water = {{"water", 3}, {"liquid", 3}, {"puts_out_fire", 1}};
  register_liquid(core, {"water", "Water", 2.0, 0.8},
                  {
                      .alpha = 160,
                      .post_effect_color = {.a = 103, .r = 30, .g = 60, .b = 90},
                      .liquid_viscosity = 1,
                      .groups = water,
                      .sounds = node_sound_water_defaults(),
                  });
  // It shares the groups of water, so it also cools lava and feeds papyrus. Unlike water it forms
  // no new source between two others, and it flows only 2 nodes far.
  register_liquid(core, {"river_water", "River Water", 2.0, 0.8},
                  {
                      .alpha = 160,
                      .post_effect_color = {.a = 103, .r = 30, .g = 76, .b = 90},
                      .liquid_viscosity = 1,
                      .liquid_renewable = false,
                      .liquid_range = 2,
                      .groups = water,
                      .sounds = node_sound_water_defaults(),
                  });
  // The damage and the light sit in the shared part, so flowing lava burns and glows just like its
  // source. The light stays one below the maximum.
  register_liquid(core, {"lava", "Lava", 3.0, 3.3},
                  {
                      .post_effect_color = {.a = 191, .r = 255, .g = 64, .b = 0},
                      .light_source = Base::LIGHT_MAX - 1,
                      .damage_per_second = 8,
                      .liquid_viscosity = 7,
                      .liquid_renewable = false,
                      .groups = {{"lava", 3}, {"liquid", 2}, {"hot", 3}, {"igniter", 1}},
                  });
}

}  // namespace loam::base
