// Puts the ores into a block. A cluster belongs to the block of its lowest corner and reaches on into the next ones.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/headless/map/area.h"
#include "engine/headless/mapgen/noise.h"

namespace loam::headless {

class ContentRegistry;

class OreDeposits {
 public:
  /// Of deep pockets of lava, and then the registered ores in their order.
  OreDeposits(std::uint64_t seed, ContentRegistry& content);

  void place(BlockPos block, std::span<Cell, BLOCK_VOLUME> cells) const;

 private:
  struct Ore {
    /// Each changes only the cells within `room`.
    void place(NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const;
    void scatter(NodeArea cube, Random random, NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const;
    void grow_blob(NodeArea cube, NodeArea room, std::span<Cell, BLOCK_VOLUME> cells) const;
    void replace(Cell& cell) const;

    OreType type;
    ContentId node;
    const NodeSet* wherein;
    int scarcity, count, size, y_min, y_max;
    std::optional<Noise> noise;
    double threshold;
    std::uint64_t seed;
  };

  std::vector<Ore> ores_;
};

}  // namespace loam::headless
