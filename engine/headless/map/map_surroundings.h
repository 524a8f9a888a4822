// What the map asks of the rest of the engine, and tells it.
#pragma once

#include <cstdint>

#include "engine/api/inventory.h"
#include "engine/headless/map/block_pos.h"

namespace loam::headless {

class MapSurroundings {
 public:
  virtual ~MapSurroundings() = default;

  virtual Inventories& inventories() = 0;
  /// Seconds of steps since the world was made.
  virtual double game_time() const = 0;
  virtual double timeofday() const = 0;
  virtual std::int64_t unix_time() const = 0;
  virtual bool records_rollback() const = 0;
  virtual double rollback_keep_days() const = 0;
  virtual int count_objects(BlockPos block) const = 0;
  /// Changes whenever any of those counts may have.
  virtual std::uint64_t object_revision() const = 0;

  virtual void on_block_generated(BlockPos block) = 0;
  /// After every block that became active at the same time has been loaded.
  virtual void on_block_activated(BlockPos block) = 0;
  /// For a stack whose node a rollback has taken away. Its block need not be loaded.
  virtual void on_stack_displaced(NodePos pos, const ItemStack& stack) = 0;
};

}  // namespace loam::headless
