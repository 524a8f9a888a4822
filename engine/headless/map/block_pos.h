// The map is kept, generated and saved in cubes of 16 nodes a side.
#pragma once

#include <array>
#include <cstdint>

#include "engine/api/mapgen.h"
#include "engine/api/node.h"
#include "support/vector.h"

namespace loam::headless {

inline constexpr int BLOCK_SIDE = 16;
inline constexpr int BLOCK_VOLUME = BLOCK_SIDE * BLOCK_SIDE * BLOCK_SIDE;

struct BlockPos {
  int x = 0, y = 0, z = 0;

  /// The lowest corner and the highest.
  constexpr NodePos min_node() const { return {x * BLOCK_SIDE, y * BLOCK_SIDE, z * BLOCK_SIDE}; }
  constexpr NodePos max_node() const { return min_node() + NodePos{BLOCK_SIDE - 1, BLOCK_SIDE - 1, BLOCK_SIDE - 1}; }
  auto operator<=>(const BlockPos&) const = default;  // NOLINT(modernize-use-nullptr): it mistakes an ordering's 0.
};

constexpr BlockPos block_of(NodePos pos) { return {pos.x >> 4, pos.y >> 4, pos.z >> 4}; }

/// A node's place in its block: x runs fastest, then y, then z.
constexpr int index_in_block(NodePos pos) { return (pos.z & 15) << 8 | (pos.y & 15) << 4 | (pos.x & 15); }

constexpr NodePos node_in_block(BlockPos block, int index) {
  return block.min_node() + NodePos{index & 15, index >> 4 & 15, index >> 8};
}

constexpr bool in_map(NodePos pos) {
  const auto within = [](int coordinate) { return coordinate >= -MAP_LIMIT && coordinate <= MAP_LIMIT; };
  return within(pos.x) && within(pos.y) && within(pos.z);
}

/// A node as the map holds it.
struct Cell {
  ContentId id = CONTENT_AIR;
  std::uint8_t param1 = 0;
  std::uint8_t param2 = 0;
  bool operator==(const Cell&) const = default;
};

using Cells = std::array<Cell, BLOCK_VOLUME>;

}  // namespace loam::headless
