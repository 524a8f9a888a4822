/*
 * Leads from a location to its inventory: in a node's metadata, on a present player, or among the
 * detached ones kept here. find and edit take the same route but use reading or editing accessors,
 * and give null when there is nothing. Neither of them asks is_open_to; that is for the caller.
 */
#include "engine/headless/items/inventory_store.h"

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/players/player_roster.h"

namespace loam::headless {

using Kind = InventoryLocation::Kind;

const Inventory* InventoryStore::find(const InventoryLocation& location) {
  if (location.kind == Kind::node) {
    const NodeMetadata* metadata = world_.map.find_metadata(location.pos);
    return metadata ? &metadata->inventory : nullptr;
  }
  if (location.kind == Kind::player) {
    ConnectedPlayer* player = world_.players.find_present(location.name);
    // read brings the craft preview up to date, while edit marks it as stale, so a mere look goes
    // through read.
    return player ? &player->inventory().read() : nullptr;
  }
  // Nodes and players are dealt with above, so only the detached lookup is reached, which marks
  // nothing as edited.
  return edit(location);
}

Inventory* InventoryStore::edit(const InventoryLocation& location) {
  if (location.kind == Kind::node) {
    NodeMetadata* metadata = world_.map.edit_metadata(location.pos);
    return metadata ? &metadata->inventory : nullptr;
  }
  if (location.kind == Kind::player) {
    ConnectedPlayer* player = world_.players.find_present(location.name);
    return player ? &player->inventory().edit() : nullptr;
  }
  Detached* detached = location.kind == Kind::detached ? lookup(detached_, location.name) : nullptr;
  return detached ? &detached->inventory : nullptr;
}

void InventoryStore::create_detached(std::string_view name, std::string_view viewer) {
  // A detached inventory that already has this name is replaced, contents and viewer alike.
  detached_.insert_or_assign(std::string(name), Detached{.viewer = std::string(viewer)});
}

const Content& InventoryStore::content() const { return world_.content; }

bool InventoryStore::is_open_to(const InventoryLocation& location, std::string_view player) const {
  if (location.kind == Kind::player) return location.name == player;
  const Detached* detached = location.kind == Kind::detached ? lookup(detached_, location.name) : nullptr;
  // An empty viewer means everyone. Nodes and unknown detached names have no viewer to compare, so
  // they count as open here.
  return !detached || detached->viewer.empty() || detached->viewer == player;
}

}  // namespace loam::headless
