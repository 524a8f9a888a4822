// The one way by which nodes change: it runs their hooks, and tells light, liquids and the rollback log.
#pragma once

#include <vector>

#include "engine/api/blame.h"
#include "engine/headless/map/light.h"
#include "engine/headless/map/liquids.h"
#include "engine/headless/map/rollback_log.h"

namespace loam::headless {

class NodeEditor {
 public:
  NodeEditor(const ContentRegistry& content, BlockStore& blocks, Blame& blame, Light& light, Liquids& liquids,
             RollbackLog& log)
      : content_(content), blocks_(blocks), blame_(blame), light_(light), liquids_(liquids), log_(log) {}

  /// As Map::set_node and Map::swap_node. Both refuse to write "ignore".
  bool set(NodePos pos, Cell cell);
  bool swap(NodePos pos, Cell cell);
  /// Takes back the changes, in their order, loaded or not and without hooks. `surroundings` gets the stacks that lie
  /// in the nodes it takes away.
  RevertResult revert(std::vector<NodeChange> changes, MapSurroundings& surroundings);

 private:
  Block* block_to_change(NodePos pos, Cell cell) const;
  void run_on_destruct(NodePos pos);
  void write(Block& block, NodePos pos, Cell cell);
  /// Gives the inventory of the node that it replaces.
  Inventory restore(NodeChange change);

  const ContentRegistry& content_;
  BlockStore& blocks_;
  Blame& blame_;
  Light& light_;
  Liquids& liquids_;
  RollbackLog& log_;

  /// The nodes whose on_destruct is running.
  std::vector<NodePos> destructing_;
};

}  // namespace loam::headless
