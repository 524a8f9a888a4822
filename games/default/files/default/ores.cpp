// What lies in the ground. Ores are placed in the order of their registration, and none replaces an earlier one.
#include "default/base.h"
#include "default/item_names.h"

namespace loam::base {
namespace {

// A kind of ground laid in rounded patches. Here `ore` is the full item name, unlike in the
// clusters below.
struct Blob {
  const char* ore;
  Names wherein;
  int y_min, y_max, seed;
  // When empty, the threshold is passed on unset and the engine's own default holds.
  std::optional<double> noise_threshold;
};

/// Clusters in stone: one in `scarcity` nodes, of `count` ore nodes in a cube of the side `size`.
constexpr struct {
  // The short form; register_ores puts "default:" before it.
  const char* ore;
  // The first row puts 8 coal in a cube of 27 nodes, once in 500 nodes, which is about 1.6 percent
  // of the stone at that depth. Rows for the same ore may overlap in height, and their amounts
  // then add up.
  int scarcity, count, size, y_min, y_max;
} CLUSTERS[] = {
    {"stone_with_coal", 500, 8, 3, -59, -12},
    {"stone_with_coal", 1000, 6, 3, -11, 64},
    {"stone_with_coal", 5000, 4, 2, 65, 67},
    {"stone_with_iron", 830, 5, 3, -59, -10},
    {"stone_with_iron", 1660, 3, 2, -9, 0},
    {"stone_with_gold", 5000, 5, 3, -59, -35},
    {"stone_with_gold", 10000, 3, 2, -35, -33},
    {"stone_with_diamond", 10000, 4, 3, -59, -48},
    {"stone_with_diamond", 5000, 2, 2, -59, -48},
    {"stone_with_diamond", 10000, 8, 3, -55, -52},
    {"stone_with_bluestone", 10000, 5, 3, -59, -48},
    {"stone_with_bluestone", 10000, 10, 4, -59, -48},
    {"stone_with_emerald", 10000, 1, 2, -59, -35},
    {"stone_with_emerald", 50000, 3, 2, -59, -35},
    {"stone_with_lapis", 10000, 7, 4, -50, -46},
    {"stone_with_lapis", 10000, 5, 4, -59, -50},
    {"glowstone", 50000, 10, 5, -59, 0},
};

// The scarcity of 4096 means one blob for each volume of 16 by 16 by 16 nodes. A single octave
// varies the noise by about 0.2 round 0.5, which makes the edges uneven, and the separate seeds
// give each material its own pattern.
void register_blob(Core& core, const Blob& blob) {
  core.register_ore({
      .ore_type = OreType::blob,
      .ore = blob.ore,
      .wherein = blob.wherein,
      .clust_scarcity = 16 * 16 * 16,
      .clust_size = 5,
      .y_min = blob.y_min,
      .y_max = blob.y_max,
      .noise_threshold = blob.noise_threshold,
      .noise_params =
          NoiseParams{.offset = 0.5, .scale = 0.2, .spread = {5, 5, 5}, .seed = blob.seed, .octaves = 1, .persist = 0},
  });
}

}  // namespace

// A scarcity of 1 packs the clusters as densely as possible, each filling 5 of 8 nodes, over three
// levels. Air and liquids are listed too, so caves do not open holes in the layer. It lies below
// -59, where the deepest clusters end.
void Base::register_bedrock() const {
  core.register_ore({
      .ore = "default:bedrock",
      .wherein = {"default:stone", "default:sand", "default:water_source", "default:lava_source", "air"},
      .clust_scarcity = 1,
      .clust_num_ores = 5,
      .clust_size = 2,
      .y_min = -66,
      .y_max = -64,
  });
}

void Base::register_ores() const {
  // The order matters: clay comes before sand, so it forms in sand that the terrain already had
  // and not in the blobs of the next row.
  const Blob blobs[] = {
      {"default:clay", {"default:sand"}, -15, 0, -316, 0.0},
      {"default:sand", {"default:stone", "default:sandstone", "default:redsandstone"}, -31, 4, 2316, 0.0},
      {"default:dirt", {"default:stone", "default:sandstone"}, -31, MAP_LIMIT, 17676, std::nullopt},
      {"default:gravel", {"default:stone"}, -MAP_LIMIT, MAP_LIMIT, 766, 0.0},
  };
  for (const Blob& blob : blobs) register_blob(core, blob);

  // Clusters follow the blobs and replace nothing but stone, so they leave clay, sand, dirt and
  // gravel whole.
  for (const auto& cluster : CLUSTERS)
    core.register_ore({
        .ore = own_item(cluster.ore),
        .wherein = {"default:stone"},
        .clust_scarcity = cluster.scarcity,
        .clust_num_ores = cluster.count,
        .clust_size = cluster.size,
        .y_min = cluster.y_min,
        .y_max = cluster.y_max,
    });
}

}  // namespace loam::base
