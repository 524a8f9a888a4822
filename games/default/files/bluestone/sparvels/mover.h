// The node mover: pushes a row of nodes one cell on, or pulls one back, with their metadata and timers.
//
// No hook of a moved node runs. So a node that is tied to its place stays there, and stops a move: one that has an
// `on_destruct` or a `can_dig` (halves of chests and doors, beds, rails, wires), and one that cannot be dug.
#pragma once

#include "builtin/core.h"

namespace loam::sparvels {

inline constexpr int PISTON_MAXIMUM_PUSH = 12;

struct Move {
  /// Where the node stood before.
  NodePos pos;
  Node node;
  NodePos destination;
};
using MoveList = std::vector<Move>;

/// True stops the whole move. It takes the place of the mover's own rule for that node.
using StopperTest = std::function<bool(Node, NodePos dir, const MoveList&, size_t index)>;

class Mover {
 public:
  /// `on_arrival` is told of each moved node's new cell, a step after the move.
  Mover(Core& core, std::function<void(NodePos)> on_arrival);

  void register_stopper(std::string_view name, StopperTest test);

  /// The row ends at the first node that can be built over. Nothing, and nothing changed, when it is longer than
  /// `limit`, holds a stopper or runs into unloaded space. Otherwise `first` is free afterwards.
  std::optional<MoveList> push(NodePos first, NodePos dir, int limit) const;
  /// Moves the node beyond the free `cell` back into it, if that can move.
  MoveList pull(NodePos cell, NodePos dir) const;
  /// Lets what has lost its support fall, and moved effectors hear their new neighbours.
  void finish(const MoveList& moves) const;

 private:
  bool is_stopped(const MoveList& moves, NodePos dir) const;
  void carry(const Move& move) const;

  Core& core_;
  std::function<void(NodePos)> on_arrival_;
  StringMap<StopperTest> stoppers_;
};

}  // namespace loam::sparvels
