// Node timers. They can be set and read anywhere, and run in active blocks.
#pragma once

#include <span>
#include <vector>

#include "engine/api/blame.h"
#include "engine/headless/map/block_store.h"

namespace loam::headless {

class NodeTimers {
 public:
  NodeTimers(const ContentRegistry& content, BlockStore& blocks, Blame& blame)
      : content_(content), blocks_(blocks), blame_(blame) {}

  std::optional<NodeTimer> get(NodePos pos);
  void start(NodePos pos, NodeTimer timer);
  void stop(NodePos pos);
  void step(std::span<Block* const> active, double dtime);

 private:
  void fire(NodePos pos);

  const ContentRegistry& content_;
  BlockStore& blocks_;
  Blame& blame_;
  std::vector<NodePos> due_;
};

}  // namespace loam::headless
