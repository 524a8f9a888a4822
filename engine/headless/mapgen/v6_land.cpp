/*
 * Supplies a fixed set of biomes and plants as ordinary definitions, made from two tables. Each
 * region yields three bands of height that share its climate, and a single deep biome lies under
 * them. Each tree is written out as schematic text, a stem followed by a crown, and goes through
 * the same parser as a drawing from a file. The trees and the jungle grass find their biomes by
 * the region's name, so the names in both tables must agree.
 */
#include "engine/headless/mapgen/v6_land.h"

namespace loam::headless {
namespace {

constexpr const char *GRASS = "mapgen_dirt_with_grass", *SNOWY_DIRT = "mapgen_dirt_with_snow", *DIRT = "mapgen_dirt",
                     *SAND = "mapgen_sand", *DESERT_SAND = "mapgen_desert_sand";
constexpr int SOIL_DEPTH = 2;
// The bands meet without a gap: in the meadow, grass from 3 up, shore from -2 to 2, sea bed from
// -8 to -3, and the deep biome from -9 down.
constexpr int SEA_BED_TOP = -3;
constexpr int DESERT_STONE_FLOOR = -8;

/// Land from `y_min` up, a shore below it, and then the sandy sea bed.
constexpr struct {
  const char* name;
  double heat, humidity;
  const char *top, *filler, *shore;
  // The lowest y of the land; the shore ends one below it, so it must stay above `SEA_BED_TOP + 1`
  // for there to be a shore.
  int y_min;
  bool is_frozen = false;
} REGIONS[] = {
    {"tundra", 10, 35, SNOWY_DIRT, DIRT, "mapgen_gravel", 2, true},
    {"taiga", 10, 65, SNOWY_DIRT, DIRT, SAND, 2, true},
    {"meadow", 48, 35, GRASS, DIRT, SAND, 3},
    {"forest", 48, 65, GRASS, DIRT, DIRT, 1},
    {"desert", 92, 35, DESERT_SAND, DESERT_SAND, SAND, 1},
    {"jungle", 92, 70, GRASS, DIRT, DIRT, 1},
};

// Crowns over a trunk T, of leaves L, leaves that may be missing l, and fruit F.
constexpr std::string_view ROUND_CROWN =
    "layer\n.lLl.\nlFLLl\nLLTLL\nlLLFl\n.lLl.\n"
    "layer\n.LLL.\nLLLLL\nLLTLL\nLLLLL\n.LLL.\n"
    "layer\n.....\n.lLl.\n.LLL.\n.lLl.\n.....\n";
// The middle layer repeats and carries the trunk on, so this crown is 5 or 6 nodes high.
constexpr std::string_view POINTED_CROWN =
    "layer\n.lLl.\nlLLLl\nLLTLL\nlLLLl\n.lLl.\n"
    "layer 2 3\n.....\n.lLl.\n.LTL.\n.lLl.\n.....\n"
    "layer 2\n.....\n.....\n..L..\n.....\n.....\n";

// The stem is only the bare part below the crown. A round crown adds three layers, two of them
// with trunk, so a stem of 3 or 4 makes a tree 6 or 7 high.
constexpr struct {
  const char *region, *trunk, *leaves, *fruit;
  std::string_view crown;
  int shortest_stem, tallest_stem;
  double density;
} TREES[] = {
    {"meadow", "tree", "leaves", "apple", ROUND_CROWN, 3, 4, 0.001},
    {"forest", "tree", "leaves", "apple", ROUND_CROWN, 3, 4, 0.025},
    {"jungle", "jungletree", "jungleleaves", "jungleleaves", ROUND_CROWN, 6, 11, 0.05},
    {"taiga", "pine_tree", "pine_needles", "pine_needles", POINTED_CROWN, 3, 6, 0.025},
};

}  // namespace

std::vector<BiomeDefinition> v6_biomes() {
  std::vector<BiomeDefinition> biomes;
  for (const auto& region : REGIONS) {
    // Runs once for each band, so the desert keeps its own stone in all three. The comparison goes
    // through a string_view to compare text, since two plain pointers would be compared by
    // address.
    const auto add = [&](const char* top, const char* filler, int y_min, int y_max) {
      biomes.push_back({.name = region.name,
                        .node_dust = region.is_frozen ? "mapgen_snow" : "",
                        .node_top = top,
                        .depth_top = 1,
                        .node_filler = filler,
                        .depth_filler = SOIL_DEPTH,
                        .node_stone = region.top == std::string_view(DESERT_SAND) ? "mapgen_desert_stone" : "",
                        .node_water_top = region.is_frozen ? "mapgen_ice" : "",
                        .depth_water_top = 1,
                        .y_min = y_min,
                        .y_max = y_max,
                        .heat_point = region.heat,
                        .humidity_point = region.humidity});
    };
    add(region.top, region.filler, region.y_min, MAP_LIMIT);
    add(region.shore, region.shore, SEA_BED_TOP + 1, region.y_min - 1);
    add(SAND, SAND, DESERT_STONE_FLOOR, SEA_BED_TOP);
  }
  // One biome for the depths of all regions, which is why desert stone ends at -8.
  biomes.push_back({.name = "deep", .node_top = SAND, .depth_top = SOIL_DEPTH, .y_max = DESERT_STONE_FLOOR - 1});
  return biomes;
}

std::vector<DecorationPlan> v6_vegetation() {
  std::vector<DecorationPlan> plans;
  for (const auto& tree : TREES) {
    // A crown must have rows of 5 symbols and use only T, L, l, F and the dot, as these are what
    // the text declares. A mistake in the tables would surface as a SchematicError from the
    // parser.
    const std::string drawing =
        concat("size 5 5\nnode T mapgen_", tree.trunk, " force\nnode L mapgen_", tree.leaves, "\nnode l mapgen_",
               tree.leaves, " chance 70\nnode F mapgen_", tree.fruit, " chance 30\nlayer ", tree.shortest_stem, ' ',
               tree.tallest_stem, "\n.....\n.....\n..T..\n.....\n.....\n", tree.crown);
    // Offset and scale are both the density, so a first octave of -1 brings the noise to 0 and one
    // of 1 doubles it, to 0.05 in the forest. Shores are of sand, gravel or plain dirt, none of
    // which is in `place_on`.
    plans.push_back(
        {{.deco_type = DecorationType::schematic,
          .place_on = {GRASS, SNOWY_DIRT},
          .sidelen = BLOCK_SIDE,
          .noise_params = NoiseParams{.offset = tree.density, .scale = tree.density, .spread = {125, 125, 125}},
          .biomes = {tree.region},
          .flags = {.place_center_x = true, .place_center_z = true}},
         parse_schematic(drawing)});
  }
  // A single node needs no drawing, so the plan's second member is left out.
  plans.push_back(
      {{.place_on = {GRASS}, .fill_ratio = 0.1, .biomes = {"jungle"}, .decoration = {"mapgen_junglegrass"}}});
  return plans;
}

}  // namespace loam::headless
