/*
 * Finds the height of the topmost node that stops the sun at each x and z, and keeps these floors
 * by column of blocks. A column is surveyed on first use, then corrected with each changed node
 * until it is forgotten or a sweep finds it unused. last_ points into columns_, so it is cleared
 * before columns are erased.
 */
#include "engine/headless/map/sun_map.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "support/step_time.h"

namespace loam::headless {

// Takes the sky over a column of blocks as one box from just above its lowest floor. That box may
// include shaded nodes, so the result can be too low but not too high; radius + 1 means that no
// sky is within reach.
int SunMap::least_steps_to_sun(NodePos pos, int radius) {
  BlockArea around = blocks_of(NodeArea::around(pos, radius).within(MAP_NODES));
  around.max.y = around.min.y;
  int least = radius + 1;
  around.for_each([&](BlockPos block) {
    NodeArea sky = nodes_of(block);
    sky.min.y = column_at(block).lowest_floor + 1;
    sky.max.y = NodeArea::FAR;
    least = std::min(least, sky.steps_from(pos));
  });
  return least;
}

void SunMap::on_node_changed(NodePos pos, bool lets_sun_through) {
  const BlockPos block = block_of(pos);
  Column* column = lookup(columns_, Key(block.x, block.z));
  if (!column) return;
  column->changed_heights.insert(block.y);

  int& floor = column->floor[column_index(pos)];
  // With the floor at 10, a node that stops the sun matters only above 10, and one that lets it
  // through only at 10 itself. In that case all above is already open, so the search can start at
  // the node.
  if (lets_sun_through ? pos.y != floor : pos.y <= floor) return;
  floor = lets_sun_through ? find_floor(*column, pos) : pos.y;
  column->lowest_floor = std::ranges::min(column->floor);
}

void SunMap::forget(BlockArea area) {
  last_ = nullptr;
  std::erase_if(columns_, [&](const auto& entry) {
    return area.contains({entry.first.first, area.min.y, entry.first.second});
  });
}

void SunMap::step(double dtime) {
  if (!has_elapsed(since_sweep_, dtime, BlockStore::UNLOAD_SECONDS)) return;
  // This also sends the next lookup through find_column, which sets used again; a column reached
  // only through last_ would seem unused at the next sweep.
  last_ = nullptr;
  std::erase_if(columns_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [key, column] : columns_) column.used = false;
}

SunMap::Column& SunMap::find_column(Key key) {
  Column* column = lookup(columns_, key);
  if (!column) column = &columns_.emplace(key, survey(key)).first->second;
  column->used = true;
  last_key_ = key;
  last_ = column;
  return *column;
}

SunMap::Column SunMap::survey(Key key) {
  const auto [x, z] = key;
  Column column = {.generated = generator_->sun_floor(x, z), .changed_heights = blocks_.changed_heights(x, z)};
  NodeArea top = nodes_of({x, 0, z});
  top.min.y = top.max.y = MAP_LIMIT;
  top.for_each([&](NodePos pos) { column.floor[column_index(pos)] = find_floor(column, pos); });
  column.lowest_floor = std::ranges::min(column.floor);
  return column;
}

/// The y of the first node that stops the sun, going down from a position.
int SunMap::find_floor(const Column& column, NodePos from) {
  const int generated = column.generated[column_index(from)];
  for (NodePos pos = from; pos.y > NO_SUN_FLOOR;) {
    if (pos.y >= generated) {
      // Unchanged sky needs no look: go on at the next changed block, unless the land comes first.
      const auto above = column.changed_heights.upper_bound(block_of(pos).y);
      const int changed_top =
          above == column.changed_heights.begin() ? NO_SUN_FLOOR : BlockPos{.y = *std::prev(above)}.max_node().y;
      // With generated at 8, a search from 100 jumps to 47 if that is the top of the next changed
      // block, but ends at 8 if that top is -1.
      if (changed_top < generated || changed_top == NO_SUN_FLOOR) return generated;
      pos.y = std::min(pos.y, changed_top);
    }
    const Block& block = *blocks_.fetch(block_of(pos));
    for (const int bottom = block.pos.min_node().y; pos.y >= bottom; --pos.y)
      if (!content_.traits(block.cells[index_in_block(pos)].id).sunlight_propagates) return pos.y;
  }
  return NO_SUN_FLOOR;
}

}  // namespace loam::headless
