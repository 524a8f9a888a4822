// The signal-circuit core: switches, wires that carry their signal, and effectors that act on it.
//
// Switches and wires are linked across their six faces. A node is an effector when its definition holds an Effector.
#pragma once

#include <map>

#include "bluestone/sparvels/mover.h"

namespace loam::sparvels {

/// Offsets to the cells, among the 26 around, from which an effector takes a signal.
using Rules = std::vector<NodePos>;

/// A quarter turn about the vertical, the way one step of facedir turns a node.
Rules rotate_rules(Rules rules, int quarter_turns = 1);

struct Effector {
  /// Called when the first signal reaches the node, and when the last one leaves.
  std::function<void(NodePos, Node)> action_on, action_off;
  /// Missing: the six neighbours.
  std::function<Rules(Node)> rules;
};

class Sparvels {
 public:
  explicit Sparvels(Core& core);

  Mover mover;

  /// Tells the effector that has just come to stand at `pos`, if it is one, whether there is a signal.
  void connect(NodePos pos) const;

 private:
  /// Whether each cell that has changed gave a signal before.
  using Changes = std::map<NodePos, bool>;

  static ItemDefinition wire(bool on);
  ItemDefinition lever(bool on) const;

  /// Call after the switch or wire at `pos` has changed, come or gone.
  void propagate(NodePos pos, bool was_on) const;
  void settle_wires(NodePos start, Changes& changes, std::set<NodePos>& visited) const;
  void notify_effectors(const Changes& changes) const;
  bool has_signal(NodePos pos, const Changes& as_before = {}) const;
  void act(NodePos pos, bool on) const;

  Core& core_;
  const NodeSet &wires_, &live_;
};

}  // namespace loam::sparvels
