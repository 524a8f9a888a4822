// Finds objects by place. Each block that holds any has a sector, which is cut into cells of 2 by 8 by 2 nodes.
#pragma once

#include <array>
#include <map>

#include "engine/headless/map/block_pos.h"
#include "engine/headless/map/position_table.h"
#include "engine/headless/objects/body.h"

namespace loam::headless {

class VoxelMap;

struct Sector {
  static constexpr int SIDE = 8;
  static constexpr int LAYERS = 2;

  BlockPos block;
  /// Whether the block was active when the step began.
  bool active = false;
  /// Differs from step to step when a node has changed in this block or one beside it.
  std::uint64_t revision = 0;
  int population = 0;
  /// Those of the block when the step began. For prefetching only: they may be gone by now.
  const Cell* cells = nullptr;
  /// For each layer, a bit for each cell that holds a body.
  std::array<std::uint64_t, LAYERS> filled = {};
  std::array<Body*, LAYERS* SIDE* SIDE> first_in_cell = {};
};

class ObjectGrid {
 public:
  explicit ObjectGrid(const VoxelMap& map) : map_(map) {}

  void insert(Body& body);
  void erase(Body& body);
  void move(Body& body, Vec3 pos) {
    body.pos = pos;
    if (cell_of(pos) == body.cell) return;
    erase(body);
    insert(body);
  }

  /// The cost goes by the blocks in reach or by the sectors that exist, whichever are fewer.
  ObjectList inside_radius(Vec3 centre, double radius) const;
  int count_in(BlockPos block) const;
  /// Changes whenever a body enters or leaves a cell.
  std::uint64_t revision() const { return revision_; }

  /// Drops the sectors that have emptied, and brings the others up to date with the map.
  void refresh();

 private:
  struct Search;

  static NodePos cell_of(Vec3 pos) {
    const NodePos node = to_node(pos);
    return {node.x >> 1, node.y >> 3, node.z >> 1};
  }

  Sector& find_or_add(BlockPos block);
  std::uint64_t revision_around(BlockPos block) const;

  const VoxelMap& map_;
  std::uint64_t revision_ = 0, map_revision_ = 0;
  std::map<BlockPos, Sector> sectors_;
  PositionTable<BlockPos, Sector*> index_{64};
};

}  // namespace loam::headless
