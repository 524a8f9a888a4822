// The boxes of a node that is no full cube, turned as its param2 says.
#pragma once

#include "engine/api/item_definition.h"
#include "support/small_vector.h"

namespace loam::headless {

/// Around the node's centre.
SmallVector<Box, 8> node_boxes(const ItemDefinition& node, int param2);

}  // namespace loam::headless
