// The generator leaves out whatever names a node that the game does not have.
#pragma once

#include "engine/headless/items/content_registry.h"

namespace loam::headless {

/// Follows an alias.
inline std::optional<ContentId> registered_node(ContentRegistry& content, std::string_view name) {
  const ItemDefinition* item = content.find_item(name);
  if (!item || item->type != ItemType::node) return {};
  return content.node(name).id;
}

}  // namespace loam::headless
