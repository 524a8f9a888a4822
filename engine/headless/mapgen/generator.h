// Makes new land. What it gives depends on the seed and the position alone, never on the order of the calls.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/api/mapgen.h"
#include "engine/headless/map/block_pos.h"
#include "engine/headless/mapgen/plot.h"

namespace loam::headless {

class ContentRegistry;

/// For each column, the y of the highest node without `sunlight_propagates`. The sun reaches everything above it.
using SunFloor = PerColumn<int>;
/// That of a column which the sun shines right through.
inline constexpr int NO_SUN_FLOOR = -MAP_LIMIT - 1;

class Generator {
 public:
  virtual ~Generator() = default;

  /// Sets every cell's id and param2. Light is the map's business.
  virtual void generate(BlockPos block, std::span<Cell, BLOCK_VOLUME> cells) = 0;
  /// Of the land as generated, over the blocks that share this x and z.
  virtual SunFloor sun_floor(int block_x, int block_z) = 0;
  /// Where a new player's feet go.
  virtual Vec3 find_spawn() = 0;
};

/// Call once loading has ended. Throws when the name is no generator's, or a schematic cannot be read.
std::unique_ptr<Generator> make_generator(const MapgenParams& params, ContentRegistry& content);

}  // namespace loam::headless
