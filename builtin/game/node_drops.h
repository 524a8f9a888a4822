// What a node drops: the one place where a drop table is read.
#pragma once

#include "builtin/core.h"

namespace loam {

/// Item strings. `toolname` is the wielded item's name, "" for the hand, or nothing when nobody digs.
Names get_node_drops(Core& core, Node node, std::optional<std::string_view> toolname = {});

/// The drops of the node that stands at `pos`, after its `preserve_metadata` hook has had its say.
std::vector<NodeDrop> to_node_drops(Core& core, const Names& item_strings, NodePos pos, Node node);

}  // namespace loam
