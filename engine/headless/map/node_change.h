// One change of a node, with what the rollback record needs to undo it.
#pragma once

#include <memory>
#include <optional>

#include "engine/api/map.h"
#include "engine/headless/map/block_pos.h"

namespace loam::headless {

struct NodeBelongings {
  NodeMetadata metadata;
  std::optional<NodeTimer> timer;
};

struct NodeChange {
  NodePos pos;
  Cell before, after;
  /// A swap leaves metadata and timer alone. Any other change clears them, and here they are if there were any.
  bool swapped = false;
  std::unique_ptr<NodeBelongings> cleared;
  /// The metadata fields at the time of a swap. The rules tend to change them with the node: its form, its state.
  std::unique_ptr<Fields> fields;
};

}  // namespace loam::headless
