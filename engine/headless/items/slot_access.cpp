/*
 * Carries a player's action on one slot to the inventory that holds it and to the callbacks that
 * may limit or follow the action. Construction looks up the inventory and settles one table of
 * callbacks, with a node's hooks wrapped to look like those of a detached inventory, so the later
 * methods need not tell the kinds apart. Contents are read from the inventory at each use, while
 * the table stays the same for the object's life.
 */
#include "engine/headless/items/slot_access.h"

#include "engine/api/events.h"
#include "engine/headless/items/inventory_store.h"
#include "engine/headless/items/player_inventory.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/admission.h"

namespace loam::headless {
namespace {

using Kind = InventoryLocation::Kind;

/// A node's hook in the shape of a detached inventory's callback.
template <class Result, class Action>
auto as_callback(const std::function<Result(NodePos, const Action&, Player&)>& hook) {
  // Stays empty when there is no hook, because the methods below test the callback before calling
  // it; a wrapper around an empty hook would pass that test and throw when called.
  std::function<Result(const InvRef&, const Action&, Player&)> callback;
  if (hook)
    callback = [hook](const InvRef& inventory, const Action& action, Player& player) {
      return hook(inventory.location().pos, action, player);
    };
  return callback;
}

std::shared_ptr<const DetachedInventoryDefinition> callbacks_at(const Subsystems& world,
                                                                const InventoryLocation& location) {
  if (location.kind == Kind::detached)
    if (auto registered = world.events->find_detached_inventory(location.name)) return registered;

  // Player inventories, and detached ones that are not registered, keep this table without
  // callbacks.
  auto callbacks = std::make_shared<DetachedInventoryDefinition>();
  if (location.kind != Kind::node) return callbacks;
  // The node is read once, here; if a callback replaces it during the action, the hooks of the
  // former node still apply.
  const ItemDefinition& node = *world.map.get_node(location.pos).def;
  callbacks->allow_move = as_callback(node.allow_metadata_inventory_move);
  callbacks->allow_put = as_callback(node.allow_metadata_inventory_put);
  callbacks->allow_take = as_callback(node.allow_metadata_inventory_take);
  callbacks->on_move = as_callback(node.on_metadata_inventory_move);
  callbacks->on_put = as_callback(node.on_metadata_inventory_put);
  callbacks->on_take = as_callback(node.on_metadata_inventory_take);
  callbacks->mod_origin = node.mod_origin;
  return callbacks;
}

}  // namespace

// The members after slot_ read slot_.location, as the parameter has been moved from by then. This
// relies on slot_ being declared before them.
SlotAccess::SlotAccess(const Subsystems& world, Player& player, Slot slot)
    : world_(world),
      player_(player),
      slot_(std::move(slot)),
      inventory_(world.inventories.at(slot_.location)),
      callbacks_(callbacks_at(world, slot_.location)) {}

Refusal SlotAccess::check() const {
  const InventoryLocation& location = slot_.location;
  // A player's own lists ask only that the player be alive; node and detached inventories go
  // through the interact check instead.
  if (Refusal refusal = location.kind == Kind::player ? require_alive(player_) : require_interact(world_, player_))
    return refusal;
  if (!world_.inventories.is_open_to(location, player_.name())) return "that inventory is another player's";
  // The metadata of an unloaded node can be reached, but the hooks that guard it cannot.
  if (location.kind == Kind::node && world_.map.get_node(location.pos).is_ignore()) return "that place is not loaded";
  if (!exists()) return "there is no such slot";
  return {};
}

bool SlotAccess::exists() const { return slot_.index >= 0 && slot_.index < inventory_.get_size(slot_.list); }

// The kind matters as well as the name: a node's list called "craftpreview" is an ordinary list.
bool SlotAccess::is_craft_preview() const { return slot_.location.kind == Kind::player && slot_.list == PREVIEW_LIST; }

bool SlotAccess::is_same_slot(const SlotAccess& other) const {
  return shares_inventory_with(other) && slot_.list == other.slot_.list && slot_.index == other.slot_.index;
}

// Zero covers both a missing slot and one that holds something these items do not stack with.
int SlotAccess::room_for(const ItemStack& items) const {
  if (!exists()) return 0;
  const ItemStack held = stack();
  if (held.empty()) return items.stack_max();
  return held.stacks_with(items) ? held.free_space() : 0;
}

void SlotAccess::add(ItemStack items) const {
  // The result is built from the incoming items and overwrites the slot: 5 added to 60 writes one
  // stack of 65. Whatever else the held stack carried is replaced, so the two must stack.
  items.set_count(items.count() + stack().count());
  set_stack(std::move(items));
}

// Only lists and indexes are passed on, not the target's location, which is why both slots must
// share an inventory.
InventoryMove SlotAccess::move_to(const SlotAccess& to, int count) const {
  return {slot_.list, slot_.index, to.slot_.list, to.slot_.index, count};
}

// Runs the callback under the name of the mod that defined it. The return type is deduced, so this
// definition must stand above its callers.
template <class Callback, class Action>
auto SlotAccess::call(const Callback& callback, const Action& action) const {
  return world_.blame.run_as(callbacks_->mod_origin, callback, inventory_, action, player_);
}

int SlotAccess::allow_move(const SlotAccess& to, int count) const {
  // Without a callback the whole count is allowed.
  return callbacks_->allow_move ? call(callbacks_->allow_move, move_to(to, count)) : count;
}

int SlotAccess::allow_put(const ItemStack& stack) const {
  return callbacks_->allow_put ? call(callbacks_->allow_put, transfer_of(stack)) : stack.count();
}

int SlotAccess::allow_take(const ItemStack& stack) const {
  return callbacks_->allow_take ? call(callbacks_->allow_take, transfer_of(stack)) : stack.count();
}

void SlotAccess::on_move(const SlotAccess& to, int count) const {
  if (callbacks_->on_move) call(callbacks_->on_move, move_to(to, count));
}

void SlotAccess::on_put(const ItemStack& stack) const {
  if (callbacks_->on_put) call(callbacks_->on_put, transfer_of(stack));
}

void SlotAccess::on_take(const ItemStack& stack) const {
  if (callbacks_->on_take) call(callbacks_->on_take, transfer_of(stack));
}

}  // namespace loam::headless
