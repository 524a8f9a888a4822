// Looking for nodes among the loaded blocks. However wild the input, the cost is bounded by what is loaded.
#pragma once

#include <optional>
#include <vector>

#include "engine/headless/map/block_store.h"

namespace loam::headless {

/// In the nearest cube shell that has any, the one closest to the centre.
std::optional<NodePos> find_nearest_node(const BlockStore& blocks, NodePos centre, int radius, const NodeSet& wanted);

/// By x, then y, then z. Unloaded space matches "ignore" only in an area of up to some millions of nodes.
std::vector<NodePos> find_nodes(const BlockStore& blocks, NodeArea area, const NodeSet& wanted);

Sight trace_sight(const BlockStore& blocks, Vec3 from, Vec3 to, double step);

}  // namespace loam::headless
