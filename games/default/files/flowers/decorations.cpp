// Where the map generator puts flowers, mushrooms and waterlilies.
#include "default/even_noise.h"
#include "flowers/flowers.h"

namespace loam::flowers {
namespace {

using base::even_noise;

constexpr int V6_HIGHEST = 30;

struct Flower {
  const char* name;
  // Used by `register_decorations`, where a different seed for each flower makes the kinds grow in
  // different patches.
  int seed;
};
constexpr Flower FLOWERS[] = {
    {"flowers:rose", 436},     {"flowers:tulip", 19822}, {"flowers:dandelion_yellow", 1220999},
    {"flowers:orchid", 36662}, {"flowers:allium", 1133}, {"flowers:dandelion_white", 73133},
};
constexpr const char* MUSHROOMS[] = {"flowers:mushroom_brown", "flowers:mushroom_red"};

/// One plant on grass, placed as `where` goes on to say.
void register_on_grass(Core& core, const char* plant, DecorationDefinition where) {
  where.place_on = {"default:dirt_with_grass"};
  where.sidelen = 16;
  where.y_min = 1;
  where.decoration = {plant};
  // `where` is a copy, filled in here. The plant, the ground, `sidelen` and the lowest height
  // overwrite whatever the caller gave, so callers choose only the rest, such as noise, biomes and
  // greatest height.
  core.register_decoration(where);
}

// Both height limits are 0, so lilies are placed only at that one level, on dirt. An empty
// `biomes` sets no limit by biome.
void register_waterlilies(Core& core, double spread, const Names& biomes) {
  core.register_decoration({
      .deco_type = DecorationType::schematic,
      .place_on = {"default:dirt"},
      .sidelen = 16,
      .noise_params = even_noise(-0.12, 0.3, spread, 33, 0.7),
      .biomes = biomes,
      .y_min = 0,
      .y_max = 0,
      .schematic = core.get_modpath("flowers").value_or("") + "/schematics/waterlily.zqm",
      .rotation = Rotation::random,
  });
}

}  // namespace

// Names no biomes: flowers and mushrooms are limited by height instead, from 1 to 30, and
// mushrooms also need at least one tree node beside them.
void Flowers::register_mgv6_decorations() const {
  for (const Flower& flower : FLOWERS)
    register_on_grass(core_, flower.name, {.noise_params = even_noise(0, 0.006, 100, 436, 0.6), .y_max = V6_HIGHEST});
  for (const char* mushroom : MUSHROOMS)
    register_on_grass(core_, mushroom,
                      {
                          .noise_params = even_noise(0, 0.04, 100, 7133, 0.6),
                          .y_max = V6_HIGHEST,
                          .spawn_by = "default:tree",
                          .num_spawn_by = 1,
                      });
  register_waterlilies(core_, 100, {});
}

// Here the biome lists do the limiting, and no greatest height is given.
void Flowers::register_decorations() const {
  const Names meadows = {"stone_grassland",   "sandstone_grassland", "deciduous_forest",
                         "coniferous_forest", "floatland_grassland", "floatland_coniferous_forest"};
  // Each of these is among the meadows too, so mushrooms share their biomes with flowers but stay
  // out of the three grasslands.
  const Names forests = {"deciduous_forest", "coniferous_forest", "floatland_coniferous_forest"};
  for (const Flower& flower : FLOWERS)
    register_on_grass(core_, flower.name,
                      {.noise_params = even_noise(-0.015, 0.025, 200, flower.seed, 0.6), .biomes = meadows});
  for (const char* mushroom : MUSHROOMS)
    register_on_grass(core_, mushroom, {.noise_params = even_noise(0, 0.006, 250, 2, 0.66), .biomes = forests});
  register_waterlilies(core_, 200, {"rainforest_swamp", "savanna_shore", "deciduous_forest_shore"});
}

}  // namespace loam::flowers
