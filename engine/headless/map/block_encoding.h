// Blocks and the changes of the rollback record as the storage holds them. Nodes and items go by name, so aliases
// resolve and unknown names survive.
#pragma once

#include <string>
#include <string_view>

#include "engine/headless/map/block.h"
#include "engine/headless/map/node_change.h"

namespace loam::headless {

class ContentRegistry;

struct DecodedBlock {
  Cells cells;
  NodeAttachments attachments;
};

/// Not yet compressed.
std::string encode_block(const Block& block, const ContentRegistry& content);
std::string encode_visit(const Visit& visit);

/// Any bytes are safe to pass: damage is a StorageError that names `pos`.
DecodedBlock decode_block(std::string_view bytes, BlockPos pos, ContentRegistry& content);
Visit decode_visit(std::string_view bytes, BlockPos pos);

/// Without its place, which the storage keeps beside it.
std::string encode_change(const NodeChange& change, const ContentRegistry& content);
NodeChange decode_change(std::string_view bytes, NodePos pos, ContentRegistry& content);

}  // namespace loam::headless
