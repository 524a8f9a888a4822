// Leaves, and whatever else is in the group `leafdecay`, fall when no trunk is within that many nodes.
#pragma once

#include <unordered_map>

#include "builtin/core.h"

namespace loam::base {

class LeafDecay {
 public:
  explicit LeafDecay(Core& core);
  LeafDecay(const LeafDecay&) = delete;
  LeafDecay& operator=(const LeafDecay&) = delete;

  /// The trunk last found for a leaf, by the leaf's hash_node_position. Leaves that are unloaded are forgotten.
  std::unordered_map<std::uint64_t, NodePos> leafdecay_trunk_cache;
  bool leafdecay_enable_cache = true;
  /// How many searches for a trunk are still allowed in this step.
  int leafdecay_trunk_find_allow_accumulator = 0;

  /// The periodic action on one leaf.
  void decay_without_trunk(NodePos pos);

 private:
  void step(double dtime);
  bool has_cached_trunk(NodePos pos);
  void shed(NodePos pos, Node leaf);

  Core& core_;
  /// Unloaded space counts as a trunk, so trees at the edge of the loaded area keep their leaves.
  const NodeSet& trunks_;
  double since_sweep_ = 0;
};

}  // namespace loam::base
