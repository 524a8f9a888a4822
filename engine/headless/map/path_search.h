// The shortest way on foot between two cells, for a walker that needs one free node and does not go diagonally.
#pragma once

#include <optional>
#include <vector>

#include "engine/headless/map/block_store.h"

namespace loam::headless {

/// The walker may start in the air and drop to the ground, but must be able to stand at the end.
std::optional<std::vector<NodePos>> search_path(const BlockStore& blocks, const ContentRegistry& content, NodePos from,
                                                NodePos to, PathLimits limits);

}  // namespace loam::headless
