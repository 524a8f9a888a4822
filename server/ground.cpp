/*
 * Searches a column from the top down for a node to stand on, loading each block before it is read
 * and counting the free cells passed on the way.
 */
#include "server/ground.h"

#include "engine/api/item_definition.h"
#include "engine/headless/map/voxel_map.h"

namespace loam {
namespace {

constexpr int HIGHEST_GROUND = 255, LOWEST_GROUND = -256;
constexpr int PLAYER_HEIGHT = 2;

}  // namespace

std::optional<NodePos> find_ground(headless::VoxelMap& map, NodePos column) {
  std::optional<NodePos> ground;
  // Starts at full height, so that a solid node at the very top of the search counts as having
  // room above it.
  int room = PLAYER_HEIGHT;
  for (NodePos pos{column.x, HIGHEST_GROUND, column.z}; pos.y >= LOWEST_GROUND; --pos.y) {
    map.load_block(headless::block_of(pos));
    const Node node = map.get_node(pos);
    if (node.is_ignore()) break;
    if (!node.def->walkable && node.def->liquidtype == LiquidType::none) {
      ++room;
      continue;
    }
    // Leaves are remembered, but the search goes on below them. With leaves at 15 and 14 and
    // ground at 10, the three free cells between make 10 the answer; with the ground at 12 there
    // is one free cell, and 15 stays.
    if (room >= PLAYER_HEIGHT) ground = pos;
    if (node.group("leaves") == 0) break;
    room = 0;
  }
  return ground;
}

}  // namespace loam
