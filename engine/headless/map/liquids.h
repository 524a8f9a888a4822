// Liquids. They rest until a node near them changes; the cells that may have to follow are then marked in their blocks,
// and settle on a later beat, the later the more viscous the liquid.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/headless/map/block_store.h"

namespace loam::headless {

class Liquids {
 public:
  /// Liquids move through `map`, so that hooks run and light follows.
  Liquids(ContentRegistry& content, BlockStore& blocks, Map& map) : content_(content), blocks_(blocks), map_(map) {}

  void on_node_changed(NodePos pos, Cell before);
  void step(std::span<Block* const> active, double dtime);

 private:
  /// What a node kind has to do with a liquid.
  struct Kind {
    bool is_source = false, is_flowing = false;
    /// Its liquid's two nodes; "ignore" for one that does not exist.
    ContentId source = CONTENT_IGNORE, flowing = CONTENT_IGNORE;
    bool renewable = false;
    int lowest_level = 0;
    int beats = 1;
  };
  struct Change {
    NodePos pos;
    Cell before, after;
  };

  Kind kind_of(ContentId id);
  Kind describe(const ItemDefinition& node);
  bool gives_way(ContentId id);
  void unsettle(NodePos pos);

  void plan_changes(Block& block);
  Cell settled(NodePos pos, Cell cell);
  std::optional<Cell> renewed_source(NodePos pos);
  std::optional<Cell> inflow(NodePos pos, NodePos side);
  void apply(const Change& change);

  ContentRegistry& content_;
  BlockStore& blocks_;
  Map& map_;

  std::vector<std::optional<Kind>> kinds_;
  std::vector<Change> changes_;
  double since_beat_ = 0;
};

}  // namespace loam::headless
