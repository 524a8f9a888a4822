// Moves bodies, and stops the physical ones at walkable nodes, at unloaded blocks and at the edge of the map.
//
// A box is swept along one axis at a time, layer of nodes by layer, so no speed carries it through a wall. A node that
// it overlaps already does not hold it, so it can always get out.
#pragma once

#include <array>

#include "engine/headless/map/block_pos.h"
#include "engine/headless/objects/body.h"

namespace loam::headless {

class ContentRegistry;
class VoxelMap;

class Physics {
 public:
  Physics(const VoxelMap& map, const ContentRegistry& content) : map_(map), content_(content) {}

  /// Changes the body's velocity, and gives the position that it reaches.
  Vec3 advance(Body& body, double dtime);

 private:
  struct Mover;
  struct KnownBlock {
    BlockPos block;
    const Cell* cells = nullptr;
    std::uint64_t revision = Body::RESTLESS;
  };

  /// Each gives whether the mover went the whole way.
  template <int AXIS>
  bool slide(Mover& mover, double distance);
  template <int AXIS>
  bool walk(Mover& mover, double distance, double stepheight);

  Cell cell_at(NodePos pos);

  const VoxelMap& map_;
  const ContentRegistry& content_;
  std::uint64_t revision_ = 0;
  /// The blocks last asked for, by the low bits of their position.
  std::array<KnownBlock, 8 * 4 * 8> known_blocks_;
};

}  // namespace loam::headless
