// Which blocks are active, and what happens when one is loaded or becomes active.
#pragma once

#include <span>
#include <vector>

#include "engine/headless/map/block_store.h"
#include "engine/headless/map/load_actions.h"
#include "engine/headless/map/map_surroundings.h"
#include "engine/headless/map/periodic_actions.h"

namespace loam::headless {

class ActiveArea {
 public:
  ActiveArea(BlockStore& store, MapSurroundings& surroundings, LoadActions& load_actions, PeriodicActions& periodic)
      : store_(store), surroundings_(surroundings), load_actions_(load_actions), periodic_actions_(periodic) {}

  void set(std::span<const BlockPos> centres, int range);
  /// In the order of their positions.
  const std::vector<Block*>& blocks() const { return blocks_; }

  /// Loads a fetched block, and reports it as generated if this is the first time ever.
  void load(Block& block);
  /// Erases the blocks; those that are active are generated anew.
  void erase(BlockArea area);
  /// Brings the active blocks' visits up to date for saving.
  void record_visits();

 private:
  std::vector<Block*> fetch_around(std::span<const BlockPos> centres, int range);
  bool begin_first_visit(Block& block);
  void activate(Block& block);
  void deactivate(Block& block);

  BlockStore& store_;
  MapSurroundings& surroundings_;
  LoadActions& load_actions_;
  PeriodicActions& periodic_actions_;

  std::vector<BlockPos> centres_;
  int range_ = 0;
  std::vector<Block*> blocks_;
};

}  // namespace loam::headless
