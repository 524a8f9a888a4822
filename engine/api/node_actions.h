// Actions that the engine runs on nodes by their kind. Node lists hold names and "group:" entries.
#pragma once

#include <functional>
#include <string>

#include "engine/api/node.h"
#include "support/text.h"
#include "support/vector.h"

namespace loam {

struct ObjectCounts {
  /// In the node's block, and in the 27 blocks around and including it.
  int active_object_count = 0;
  int active_object_count_wider = 0;
};

/// A periodic node action: every `interval` seconds, on one in `chance` of the matching nodes in active blocks.
struct AbmDefinition {
  std::string label;
  Names nodenames;
  /// When given, one of these must be among the 26 nodes around.
  Names neighbors;
  double interval = 10;
  double chance = 50;
  /// Whether a block that was inactive makes up for the runs it missed.
  bool catch_up = true;
  std::function<void(NodePos, Node, ObjectCounts)> action;
  std::string_view mod_origin;
};

/// A load-time node action: runs once on each block that was saved before the action existed.
struct LbmDefinition {
  std::string name;
  Names nodenames;
  std::function<void(NodePos, Node)> action;
  std::string_view mod_origin;
};

}  // namespace loam
