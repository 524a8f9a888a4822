// Load-time node actions. The world lists every one it has ever seen, and each block knows how long that list was when
// it was last active: the actions after that are due on it.
#pragma once

#include <vector>

#include "engine/api/blame.h"
#include "engine/api/node_actions.h"
#include "engine/headless/map/block_store.h"

namespace loam::headless {

class LoadActions {
 public:
  LoadActions(ContentRegistry& content, BlockStore& blocks, Blame& blame)
      : content_(content), blocks_(blocks), blame_(blame) {}

  void start(Storage& storage);
  std::uint64_t ever_seen() const { return ever_seen_; }
  /// Runs the actions that are due on a loaded block.
  void run(BlockPos pos);

 private:
  struct Action {
    const LbmDefinition* definition;
    const NodeSet* nodes;
    /// Its place in the world's list.
    std::uint64_t place;
  };

  void run(const Action& action, BlockPos block);

  ContentRegistry& content_;
  BlockStore& blocks_;
  Blame& blame_;
  std::vector<Action> actions_;
  std::uint64_t ever_seen_ = 0;
};

}  // namespace loam::headless
