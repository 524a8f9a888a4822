/*
 * Keeps a callback definition beside each detached inventory under the same name, creating and
 * removing the two together.
 */
#include "builtin/game/detached_inventory.h"

namespace loam {

InvRef DetachedInventories::create_detached_inventory(std::string_view name, DetachedCallbacks callbacks,
                                                      std::string_view player_name) {
  DetachedInventoryDefinition definition{std::move(callbacks), std::string(name), environment_.origin()};
  // Replaces any definition already under this name; holders of the old shared pointer keep
  // theirs.
  definitions_[std::string(name)] = std::make_shared<const DetachedInventoryDefinition>(std::move(definition));
  inventories_.create_detached(name, player_name);
  return inventories_.detached(name);
}

bool DetachedInventories::remove_detached_inventory(std::string_view name) {
  erase_key(definitions_, name);
  // The result speaks for the inventory alone, not for whether a definition was erased.
  return inventories_.remove_detached(name);
}

}  // namespace loam
