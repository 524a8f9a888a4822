// What the map generator puts on the finished surface: trees, plants and bonus chests.
#include "default/base.h"
#include "default/even_noise.h"

namespace loam::base {
namespace {

constexpr const char *DIRT = "default:dirt", *GRASS = "default:dirt_with_grass",
                     *DRY_GRASS = "default:dirt_with_dry_grass", *SNOWY_DIRT = "default:dirt_with_snow",
                     *RED_SAND = "default:redsand";
// Puts the middle of a schematic on the chosen spot, along x and z, rather than its corner.
constexpr PlacementFlags CENTRED = {.place_center_x = true, .place_center_z = true};

// The noise value serves as the share of ground columns to fill, and at zero or below nothing is
// placed. The first two numbers are offset and scale: here the raw noise must exceed 0.3 / 0.7,
// about 0.43, before any papyrus appears, which gathers it in patches.
constexpr NoiseParams V6_PAPYRUS_NOISE = even_noise(-0.3, 0.7, 100, 354, 0.7);
constexpr NoiseParams V6_CACTUS_NOISE = even_noise(-0.012, 0.024, 100, 230, 0.6);
constexpr NoiseParams V6_SHRUB_NOISE = even_noise(0, 0.035, 100, 329, 0.6);
// At raw noise 0 this gives 0.04, or about 10 tries in a square of 16 by 16 columns (256 × 0.04 =
// 10.24).
constexpr NoiseParams TREE_NOISE = even_noise(0.04, 0.02, 250, 2, 0.66);
// Same seed, spread and persistence as TREE_NOISE, so both follow one pattern. With an offset of
// 0, acacias need raw noise above zero.
constexpr NoiseParams ACACIA_NOISE = even_noise(0, 0.002, 250, 2, 0.66);
// Positive only where the raw noise exceeds a third (0.0003 / 0.0009). The seed is that of
// V6_CACTUS_NOISE, but the doubled spread makes the patches twice as wide.
constexpr NoiseParams CACTUS_NOISE = even_noise(-0.0003, 0.0009, 200, 230, 0.6);
constexpr NoiseParams PAPYRUS_NOISE = even_noise(-0.3, 0.7, 200, 354, 0.7);
constexpr NoiseParams GRASS_NOISE = even_noise(0.15, 0.15, 200, 329, 0.6);
constexpr NoiseParams SHRUB_NOISE = even_noise(0, 0.02, 200, 329, 0.6);

// A square of 80 by 80 has 6400 columns, and 6400 × 0.0002 = 1.28, so about one chest is tried in
// each. No biome is named, so the ground and the height alone decide.
DecorationDefinition bonus_chests(const Names& more_ground = {}) {
  Names ground = {"default:sand", SNOWY_DIRT, "default:gravel",      "default:snowblock",
                  GRASS,          RED_SAND,   "default:redsandstone"};
  ground.insert(ground.end(), more_ground.begin(), more_ground.end());
  return {.place_on = ground, .sidelen = 80, .fill_ratio = 0.0002, .y_min = 1, .decoration = {"bonusbox:chest"}};
}

// Takes the definition by value and fills in its type and file, so callers give only the
// placement. `name` is the file's name without folder or ending: "papyrus" leads to
// "/schematics/papyrus.zqm" under the module's path.
void register_schematic(Core& core, std::string_view name, DecorationDefinition decoration) {
  decoration.deco_type = DecorationType::schematic;
  decoration.schematic = concat(core.get_modpath("default").value(), "/schematics/", name, ".zqm");
  core.register_decoration(decoration);
}

// The biome names here and below must match those that register_climate joins from climate and
// suffix, such as "rainforest" + "_swamp". Rename them in both places.
void register_forests(Core& core) {
  register_schematic(core, "apple_tree",
                     {.place_on = {GRASS},
                      .sidelen = 16,
                      .noise_params = TREE_NOISE,
                      .biomes = {"deciduous_forest"},
                      .y_min = 1,
                      .flags = CENTRED});
  // Dense on purpose of its fixed ratio: 6400 × 0.09 = 576 tries per square of 80 by 80. The
  // `y_min` of 0 lets trees stand on the top layer of the swamp, which covers -3 to 0, and that is
  // why dirt is listed beside grass.
  register_schematic(core, "jungle_tree",
                     {.place_on = {GRASS, DIRT},
                      .sidelen = 80,
                      .fill_ratio = 0.09,
                      .biomes = {"rainforest", "rainforest_swamp"},
                      .y_min = 0,
                      .flags = CENTRED,
                      .rotation = Rotation::random});
  // Snowy dirt is the taiga's surface and grass that of the coniferous forest. The limit of 2 is
  // the taiga's lowest layer; the forest's own land starts higher, at 6.
  register_schematic(core, "pine_tree",
                     {.place_on = {SNOWY_DIRT, GRASS},
                      .sidelen = 16,
                      .noise_params = TREE_NOISE,
                      .biomes = {"taiga", "coniferous_forest"},
                      .y_min = 2,
                      .flags = CENTRED});
  register_schematic(core, "acacia_tree",
                     {.place_on = {DRY_GRASS},
                      .sidelen = 16,
                      .noise_params = ACACIA_NOISE,
                      .biomes = {"savanna"},
                      .y_min = 1,
                      .flags = CENTRED,
                      .rotation = Rotation::random});
}

void register_cacti_and_papyrus(Core& core) {
  // Centred along x only, unlike the trees. The limit of 5 is the lowest layer of the desert's
  // land.
  register_schematic(core, "large_cactus",
                     {.place_on = {RED_SAND},
                      .sidelen = 16,
                      .noise_params = CACTUS_NOISE,
                      .biomes = {"desert"},
                      .y_min = 5,
                      .flags = {.place_center_x = true},
                      .rotation = Rotation::random});
  // Small cacti keep to the single layer y 5. They share the noise of the large ones, so both
  // kinds turn up in the same patches.
  core.register_decoration({.place_on = {RED_SAND},
                            .sidelen = 16,
                            .noise_params = CACTUS_NOISE,
                            .biomes = {"desert"},
                            .y_min = 5,
                            .y_max = 5,
                            .decoration = {"default:cactus"},
                            .height = 2});
  // The savanna's swamp covers -3 to 0, and both limits at 0 keep papyrus to its top layer.
  register_schematic(core, "papyrus",
                     {.place_on = {DIRT},
                      .sidelen = 16,
                      .noise_params = PAPYRUS_NOISE,
                      .biomes = {"savanna_swamp"},
                      .y_min = 0,
                      .y_max = 0});
}

void register_undergrowth(Core& core) {
  // The dunes are listed because their surface is sand, which is why sand is among the ground
  // nodes below. Ocean biomes are sand as well but are left out, so no grass grows on the sea
  // floor.
  const Names grassy = {"stone_grassland",        "sandstone_grassland",   "deciduous_forest",
                        "coniferous_forest",      "stone_grassland_dunes", "sandstone_grassland_dunes",
                        "coniferous_forest_dunes"};
  core.register_decoration({.place_on = {GRASS, "default:sand"},
                            .sidelen = 16,
                            .noise_params = GRASS_NOISE,
                            .biomes = grassy,
                            .y_min = 1,
                            .decoration = {"default:grass"}});
  core.register_decoration({.place_on = {DRY_GRASS},
                            .sidelen = 16,
                            .noise_params = GRASS_NOISE,
                            .biomes = {"savanna"},
                            .y_min = 1,
                            .decoration = {"default:dry_grass"}});
  // The swamp is not listed, so unlike the jungle trees this grass stays on the rainforest's land,
  // with 6400 × 0.1 = 640 tries per square.
  core.register_decoration({.place_on = {GRASS},
                            .sidelen = 80,
                            .fill_ratio = 0.1,
                            .biomes = {"rainforest"},
                            .y_min = 1,
                            .decoration = {"default:junglegrass"}});
  // Red sand stands for the desert and snowy dirt for the tundra. The taiga has snowy dirt too,
  // but is not listed and gets no shrubs.
  core.register_decoration({.place_on = {RED_SAND, SNOWY_DIRT},
                            .sidelen = 16,
                            .noise_params = SHRUB_NOISE,
                            .biomes = {"desert", "tundra"},
                            .y_min = 2,
                            .decoration = {"default:dry_shrub"}});
}

}  // namespace

// No decoration here names a biome, so ground node, height and noise decide alone. Names from
// register_biomes would not fit, as the v6 generator has biomes of its own.
void Base::register_mgv6_decorations() const {
  core.clear_registered_decorations();
  core.register_decoration(bonus_chests());
  // The last two fields ask for at least one water source next to the spot, which keeps papyrus to
  // the shore.
  core.register_decoration({.place_on = {GRASS},
                            .sidelen = 16,
                            .noise_params = V6_PAPYRUS_NOISE,
                            .y_min = 1,
                            .y_max = 4,
                            .decoration = {"default:papyrus"},
                            .height = 2,
                            .spawn_by = "default:water_source",
                            .num_spawn_by = 1});
  core.register_decoration({.place_on = {RED_SAND},
                            .sidelen = 16,
                            .noise_params = V6_CACTUS_NOISE,
                            .y_min = 1,
                            .y_max = 4,
                            .decoration = {"default:cactus"},
                            .height = 3});
  core.register_decoration({.place_on = {GRASS},
                            .sidelen = 16,
                            .fill_ratio = 0.05,
                            .y_min = 1,
                            .y_max = 30,
                            .decoration = {"default:grass"}});
  core.register_decoration({.place_on = {RED_SAND, SNOWY_DIRT},
                            .sidelen = 16,
                            .noise_params = V6_SHRUB_NOISE,
                            .y_min = 1,
                            .y_max = 30,
                            .decoration = {"default:dry_shrub"}});
}

// Starts from an empty registry, so it replaces the v6 set rather than adding to it. Dry grass is
// passed as extra ground for the chests, which otherwise would not appear on the savanna's land.
void Base::register_decorations() const {
  core.clear_registered_decorations();
  register_forests(core);
  register_cacti_and_papyrus(core);
  core.register_decoration(bonus_chests({DRY_GRASS}));
  register_undergrowth(core);
}

}  // namespace loam::base
