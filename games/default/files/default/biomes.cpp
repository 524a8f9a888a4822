// Ten climates, each with its land, its ocean and perhaps a shore between them; and the depths below all.
#include "default/base.h"

namespace loam::base {
namespace {

// The lowest y of both ocean zones. The underground biome ends one below it, at -113, so the two
// meet without gap or overlap.
constexpr int OCEAN_FLOOR = -112;

constexpr const char *DIRT = "default:dirt", *GRASS = "default:dirt_with_grass",
                     *DRY_GRASS = "default:dirt_with_dry_grass", *SNOWY_DIRT = "default:dirt_with_snow",
                     *SAND = "default:sand", *RED_SAND = "default:redsand", *GRAVEL = "default:gravel",
                     *SNOW_BLOCK = "default:snowblock", *ICE = "default:ice";

/// One node of `top` over so many of `filler`, from `y_min` up to the next zone.
struct Zone {
  // `suffix` is appended to the climate's name, so an empty one gives the land zone the plain
  // name, such as "tundra".
  const char *suffix, *top, *filler;
  // The upper end of a zone is not stored, since it follows from the `y_min` of the zone before
  // it.
  int depth_filler, y_min;
  /// What else sets it apart.
  BiomeDefinition features = {};
};

struct Climate {
  const char* name;
  double heat, humidity;
  /// From the highest down.
  std::vector<Zone> zones;
  // For zones whose features name no stone of their own. Empty leaves their `node_stone` empty
  // too.
  const char* stone = "";
};

std::vector<Climate> climates() {
  const Zone ocean = {"_ocean", SAND, SAND, 3, OCEAN_FLOOR};
  // It follows lands that end at y 1, so it covers -3 to 0.
  const Zone swamp = {"_swamp", DIRT, DIRT, 3, -3};
  // The lands above dunes end at y 6, which leaves the dunes just the layer at y 5.
  const auto dunes = [](int depth) { return Zone{"_dunes", SAND, SAND, depth, 5}; };

  const Zone ice_sheet = {"",
                          SNOW_BLOCK,
                          SNOW_BLOCK,
                          3,
                          -8,
                          {.node_dust = SNOW_BLOCK,
                           .node_stone = ICE,
                           .node_water_top = ICE,
                           .depth_water_top = 10,
                           .node_river_water = ICE}};
  const Zone frozen_ocean = {"_ocean", SAND, SAND, 3, OCEAN_FLOOR, {.node_dust = SNOW_BLOCK}};

  return {
      {"glacier", 0, 50, {ice_sheet, frozen_ocean}},
      {"tundra", 15, 35, {{"", SNOWY_DIRT, DIRT, 1, 2}, {"_beach", GRAVEL, GRAVEL, 2, -3}, ocean}},
      {"taiga", 15, 65, {{"", SNOWY_DIRT, DIRT, 3, 2, {.node_dust = "default:snow"}}, ocean}},
      {"stone_grassland", 40, 35, {{"", GRASS, DIRT, 1, 6}, dunes(2), ocean}},
      {"coniferous_forest", 40, 65, {{"", GRASS, DIRT, 3, 6}, dunes(3), ocean}},
      {"sandstone_grassland", 60, 35, {{"", GRASS, DIRT, 1, 6}, dunes(2), ocean}, "default:sandstone"},
      {"deciduous_forest", 60, 65, {{"", GRASS, DIRT, 3, 1}, swamp, ocean}},
      {"desert", 85, 20, {{"", RED_SAND, RED_SAND, 1, 5}, ocean}, "default:redsandstone"},
      {"savanna", 85, 50, {{"", DRY_GRASS, DIRT, 1, 1}, swamp, ocean}},
      {"rainforest", 85, 80, {{"", GRASS, DIRT, 3, 1}, swamp, ocean}},
  };
}

void register_climate(Core& core, const Climate& climate) {
  int ceiling = MAP_LIMIT;
  for (const Zone& zone : climate.zones) {
    // Starts from the zone's extras; the lines below set the common fields over them.
    BiomeDefinition biome = zone.features;
    biome.name = concat(climate.name, zone.suffix);
    biome.node_top = zone.top;
    biome.depth_top = 1;
    biome.node_filler = zone.filler;
    biome.depth_filler = zone.depth_filler;
    if (biome.node_stone.empty()) biome.node_stone = climate.stone;
    biome.y_min = zone.y_min;
    // The exchange hands out the old ceiling and stores the next. For the tundra, the land gets
    // MAP_LIMIT down to 2, the beach 1 to -3 and the ocean -4 to -112. Zones listed out of order
    // would end up with a `y_max` below their `y_min`.
    biome.y_max = std::exchange(ceiling, zone.y_min - 1);
    biome.heat_point = climate.heat;
    biome.humidity_point = climate.humidity;
    core.register_biome(biome);
  }
}

}  // namespace

// Because of the clearing, a second call replaces the biomes instead of doubling them.
void Base::register_biomes() const {
  core.clear_registered_biomes();
  for (const Climate& climate : climates()) register_climate(core, climate);
  core.register_biome({.name = "underground", .y_max = OCEAN_FLOOR - 1});
}

}  // namespace loam::base
