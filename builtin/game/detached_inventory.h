// Inventories that belong to no node and no player, and the callbacks that guard them.
#pragma once

#include <memory>

#include "builtin/environment.h"
#include "engine/api/inventory.h"

namespace loam {

class DetachedInventories {
 public:
  DetachedInventories(const Environment& environment, Inventories& inventories)
      : environment_(environment), inventories_(inventories) {}

  /// Replaces one of that name. With a `player_name`, only that player sees it and may act on it.
  InvRef create_detached_inventory(std::string_view name, DetachedCallbacks callbacks,
                                   std::string_view player_name = {});
  bool remove_detached_inventory(std::string_view name);

  const auto& detached_inventories() const { return definitions_; }

 private:
  const Environment& environment_;
  Inventories& inventories_;
  StringMap<std::shared_ptr<const DetachedInventoryDefinition>> definitions_;
};

}  // namespace loam
