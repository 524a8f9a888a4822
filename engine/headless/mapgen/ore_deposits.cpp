/*
 * Fills stone with ore in a way that gives the same clusters whichever block is generated first.
 * The constructor turns each definition into an ore with a seed of its own, and `place` clips that
 * ore to its range of heights within the block. It then replays the clusters of the home blocks
 * that can reach the clipped room, writing only the cells inside it. Ores go in one after another,
 * so a later one meets the nodes that earlier ones have left.
 */
#include "engine/headless/mapgen/ore_deposits.h"

#include "engine/headless/mapgen/registered_node.h"

namespace loam::headless {
namespace {

constexpr std::uint64_t ORE_SEEDS = 0x6f7265, LAVA_SEED = 0x6c617661;
/// The radius of a blob that no noise shapes, as a share of its size.
constexpr double ROUND_BLOB = 0.5;

/// There are no caves, so these are where a miner finds lava.
OreDefinition lava_pockets() {
  return {.ore_type = OreType::blob,
          .ore = "mapgen_lava_source",
          .wherein = {"mapgen_stone"},
          .clust_scarcity = 8 * BLOCK_VOLUME,
          .clust_size = 5,
          .y_max = -49};
}

}  // namespace

OreDeposits::OreDeposits(std::uint64_t seed, ContentRegistry& content) {
  // The noise takes the world's seed rather than `own_seed`, so ores with equal noise parameters
  // follow the same field.
  const auto add = [&](const OreDefinition& ore, std::uint64_t own_seed) {
    const auto node = registered_node(content, ore.ore);
    if (!node) return;
    ores_.push_back({.type = ore.ore_type,
                     .node = *node,
                     .wherein = &content.node_set(ore.wherein),
                     .scarcity = std::max(ore.clust_scarcity, 1),
                     .count = ore.clust_num_ores,
                     .size = std::clamp(ore.clust_size, 1, BLOCK_SIDE),
                     .y_min = ore.y_min,
                     .y_max = ore.y_max,
                     .threshold = ore.noise_threshold.value_or(0),
                     .seed = own_seed});
    if (ore.noise_params) ores_.back().noise.emplace(*ore.noise_params, seed);
  };

  add(lava_pockets(), derive_seed(seed, LAVA_SEED));
  Random seeds(derive_seed(seed, ORE_SEEDS));
  // The seed is drawn before `add` can turn the ore down, so an ore without a node does not shift
  // the seeds of those after it.
  for (const OreDefinition& ore : content.ores()) add(ore, seeds.next());
}

void OreDeposits::place(BlockPos block, std::span<Cell, BLOCK_VOLUME> cells) const {
  for (const Ore& ore : ores_) {
    NodeArea room = nodes_of(block);
    room.min.y = std::max(room.min.y, ore.y_min);
    room.max.y = std::min(room.max.y, ore.y_max);
    if (!room.empty()) ore.place(room, cells);
  }
}

void OreDeposits::Ore::place(NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const {
  // With an ore for every node, chance must leave no gap: this is how bedrock is laid.
  if (type == OreType::scatter && !noise && count >= scarcity)
    return room.for_each([&](NodePos pos) { replace(cells[index_in_block(pos)]); });

  const NodePos diagonal = {size - 1, size - 1, size - 1};
  // Clusters grow upward from their lowest corner, so the search starts `size - 1` nodes lower on
  // each axis. With size 5 and a room from x = 16, a corner at x = 12 still reaches in, and the
  // block before is visited too.
  blocks_of({room.min - diagonal, room.max}).for_each([&](BlockPos home) {
    Random random(seed_at(seed, home.x, home.y, home.z));
    // For the lava pockets the mean is 4096 / 32768, so about one block in eight starts one.
    for (int left = round_by_chance(double(BLOCK_VOLUME) / scarcity, random); left > 0; --left) {
      // One draw for each cluster, taken before it can be skipped, keeps the sequence the same for
      // each block that replays this home.
      const std::uint64_t cluster = random.next();
      const NodePos corner = node_in_block(home, int(cluster % BLOCK_VOLUME));
      const NodeArea cube = {corner, corner + diagonal};
      if (cube.within(room).empty()) continue;
      if (type == OreType::blob)
        grow_blob(cube, room, cells);
      else if (!noise || noise->at(corner) >= threshold)
        scatter(cube, Random(cluster), room, cells);
    }
  });
}

void OreDeposits::Ore::scatter(NodeArea cube, Random random, NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const {
  // Each node is taken with the chance that makes the total come to `count` exactly.
  int wanted = count, nodes_left = int(cube.volume());
  // Nodes outside the room are drawn for as well, or the neighbouring block would pick other nodes
  // for the same cluster. A node that is not in `wherein` still uses up one of the count.
  cube.for_each([&](NodePos pos) {
    if (random.between(1, nodes_left--) > wanted) return;
    --wanted;
    if (room.contains(pos)) replace(cells[index_in_block(pos)]);
  });
}

void OreDeposits::Ore::grow_blob(NodeArea cube, NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const {
  const Vec3 centre = Vec3(cube.min + cube.max) / 2;
  cube.within(room).for_each([&](NodePos pos) {
    Cell& cell = cells[index_in_block(pos)];
    if (!wherein->contains(cell.id)) return;
    // Without noise, size 5 gives a radius of 2.5: an offset of (2, 1, 1) has the square 6 and
    // fits in 6.25, while (2, 2, 0) has 8 and does not. With noise the radius differs from node to
    // node and may be negative, which squaring would hide.
    const double radius = size * (noise ? noise->at(pos) - threshold : ROUND_BLOB);
    const Vec3 offset = Vec3(pos) - centre;
    if (radius >= 0 && vector::dot(offset, offset) <= radius * radius) cell = {node};
  });
}

void OreDeposits::Ore::replace(Cell& cell) const {
  if (wherein->contains(cell.id)) cell = {node};
}

}  // namespace loam::headless
