// Keeps the blocks around the players active.
#pragma once

#include <vector>

#include "engine/headless/map/block_pos.h"
#include "engine/headless/nesting.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

class AreaKeeper {
 public:
  explicit AreaKeeper(const Subsystems& world) : world_(world) {}

  /// Loads and activates at once. Cheap while no player has changed blocks; does nothing while the area is held.
  void follow_players();

  /// For work that runs hooks while it walks blocks: a player whom they move is followed when the event ends.
  template <class Work>
  decltype(auto) hold(const Work& work) {
    return held_.enter(work);
  }

 private:
  /// Whether they differ from the last.
  bool find_centres();

  const Subsystems& world_;
  Nesting held_;
  std::vector<BlockPos> centres_;
  int range_ = 0;
};

}  // namespace loam::headless
