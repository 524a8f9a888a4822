// What the map generator builds with, and which ores, biomes and decorations each generator gets.
#include "default/contents.h"
#include "default/item_names.h"

namespace loam::base {
namespace {

/// The generator asks for these as "mapgen_" and the same name.
constexpr std::string_view NAMESAKES[] = {
    "stone",        "dirt",         "dirt_with_grass",
    "sand",         "water_source", "river_water_source",
    "lava_source",  "gravel",       "dirt_with_snow",
    "snowblock",    "snow",         "ice",
    "sandstone",    "bedrock",      "tree",
    "leaves",       "apple",        "jungletree",
    "jungleleaves", "junglegrass",  "pine_tree",
    "pine_needles", "cobble",       "mossycobble",
};

// The alias comes first and the node it leads to second. One of them, "default:desert_sand", is an
// ordinary item name and not a request of the generator.
constexpr std::pair<std::string_view, std::string_view> STAND_INS[] = {
    {"mapgen_desert_stone", "default:redsandstone"}, {"mapgen_desert_sand", "default:redsand"},
    {"default:desert_sand", "default:redsand"},      {"mapgen_stair_cobble", "stairs:stair_cobble"},
    {"mapgen_sandstonebrick", "default:sandstone"},  {"mapgen_stair_sandstonebrick", "stairs:stair_sandstone"},
};

}  // namespace

void register_mapgen(Base& base) {
  Core& core = base.core;
  // "stone" makes "mapgen_stone" an alias of "default:stone".
  for (const std::string_view name : NAMESAKES) core.register_alias(concat("mapgen_", name), own_item(name));
  for (const auto& [alias, node] : STAND_INS) core.register_alias(alias, node);

  const std::string& generator = core.map.get_mapgen_params().mgname;
  // Bedrock is registered before the other ores, and so is placed first. The gravel blobs reach
  // through the same depth, and bedrock does not replace gravel, so the other order would leave
  // gaps in the floor.
  if (generator == "v6") {
    base.register_bedrock();
    base.register_ores();
    base.register_mgv6_decorations();
  } else if (generator != "singlenode") {
    // The `singlenode` generator gets the aliases above but no ores, biomes or decorations.
    base.register_biomes();
    base.register_ores();
    base.register_decorations();
  }
}

}  // namespace loam::base
