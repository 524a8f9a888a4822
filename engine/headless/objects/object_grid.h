// Finds objects by place. Each block that holds any has a sector, which is cut into cells of 2 by 4 by 2 nodes.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/headless/map/block_pos.h"
#include "engine/headless/objects/body.h"

namespace loam::headless {

class VoxelMap;

struct Sector {
  static constexpr int SIDE = 8;
  static constexpr int LAYERS = 4;

  BlockPos block;
  /// Whether the block was active when the step began.
  bool active = false;
  int population = 0;
  Sector* next_in_bucket = nullptr;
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

  /// Drops the sectors that have emptied, and notes which of the others are active.
  void refresh();

 private:
  struct Search;
  static constexpr size_t BUCKETS = 32 * 4 * 32;

  static NodePos cell_of(Vec3 pos) {
    const NodePos node = to_node(pos);
    return {node.x >> 1, node.y >> 2, node.z >> 1};
  }
  /// Blocks that lie near each other never share a bucket.
  static size_t bucket_of(BlockPos block) { return (block.y & 3) << 10 | (block.z & 31) << 5 | (block.x & 31); }

  Sector* find(BlockPos block) const;
  Sector& find_or_add(BlockPos block);

  const VoxelMap& map_;
  std::map<BlockPos, Sector> sectors_;
  std::array<Sector*, BUCKETS> buckets_ = {};
};

}  // namespace loam::headless
