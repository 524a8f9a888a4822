// A box of nodes or of blocks, both corners included.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/headless/map/block_pos.h"

namespace loam::headless {

template <class Pos>
struct Area {
  /// Wild coordinates are drawn in to here: far outside the map, yet small enough to do sums with.
  static constexpr int FAR = 1'000'000;

  /// From any two opposite corners.
  static constexpr Area between(Pos a, Pos b) {
    const auto low = [](int p, int q) { return std::clamp(std::min(p, q), -FAR, FAR); };
    const auto high = [](int p, int q) { return std::clamp(std::max(p, q), -FAR, FAR); };
    return {{low(a.x, b.x), low(a.y, b.y), low(a.z, b.z)}, {high(a.x, b.x), high(a.y, b.y), high(a.z, b.z)}};
  }

  static constexpr Area around(Pos centre, int radius) { return between(centre, centre).widened(radius); }

  constexpr Area widened(int margin) const {
    margin = std::clamp(margin, 0, FAR);
    return between({min.x - margin, min.y - margin, min.z - margin}, {max.x + margin, max.y + margin, max.z + margin});
  }

  /// The part that lies in both; it may be empty.
  constexpr Area within(Area other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y), std::max(min.z, other.min.z)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y), std::min(max.z, other.max.z)}};
  }

  constexpr bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

  constexpr bool contains(Pos pos) const {
    return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y && pos.z >= min.z && pos.z <= max.z;
  }

  constexpr std::int64_t volume() const {
    return empty() ? 0 : std::int64_t{max.x - min.x + 1} * (max.y - min.y + 1) * (max.z - min.z + 1);
  }

  /// How many steps along the axes lead from a position into the area.
  constexpr int steps_from(Pos pos) const {
    const auto gap = [](int at, int low, int high) { return std::max({low - at, at - high, 0}); };
    return gap(pos.x, min.x, max.x) + gap(pos.y, min.y, max.y) + gap(pos.z, min.z, max.z);
  }

  /// x runs fastest, then y, then z.
  template <class Visit>
  void for_each(const Visit& visit) const {
    for (int z = min.z; z <= max.z; ++z)
      for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x) visit(Pos{x, y, z});
  }

  /// The position that for_each visits after so many others.
  constexpr Pos at(std::int64_t index) const {
    const int width = max.x - min.x + 1, height = max.y - min.y + 1;
    return {min.x + int(index % width), min.y + int(index / width % height), min.z + int(index / width / height)};
  }

  Pos min, max;
};

using NodeArea = Area<NodePos>;
using BlockArea = Area<BlockPos>;

constexpr NodeArea nodes_of(BlockPos block) { return {block.min_node(), block.max_node()}; }

inline constexpr NodeArea MAP_NODES = NodeArea::around({}, MAP_LIMIT);
inline constexpr BlockArea MAP_BLOCKS = {block_of(MAP_NODES.min), block_of(MAP_NODES.max)};

/// The blocks that hold a part of the area.
constexpr BlockArea blocks_of(NodeArea area) { return {block_of(area.min), block_of(area.max)}; }

}  // namespace loam::headless
