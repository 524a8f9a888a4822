// One slot as a player reaches it: through the callbacks of its node or its detached inventory.
#pragma once

#include <memory>

#include "engine/headless/players/connection.h"
#include "engine/headless/subsystems.h"

namespace loam::headless {

/// Made for one action. Any callback may change any inventory, so nothing of the contents is kept here.
class SlotAccess {
 public:
  SlotAccess(const Subsystems& world, Player& player, Slot slot);

  /// Whether the slot exists and the player may act on it.
  Refusal check() const;
  bool exists() const;
  bool is_craft_preview() const;
  bool shares_inventory_with(const SlotAccess& other) const { return slot_.location == other.slot_.location; }
  bool is_same_slot(const SlotAccess& other) const;

  ItemStack stack() const { return inventory_.get_stack(slot_.list, slot_.index); }
  void set_stack(ItemStack stack) const { inventory_.set_stack(slot_.list, slot_.index, std::move(stack)); }
  /// How many of such items fit in.
  int room_for(const ItemStack& items) const;
  /// There must be room for them.
  void add(ItemStack items) const;

  // The callbacks. `to` lies in the same inventory.
  int allow_move(const SlotAccess& to, int count) const;
  int allow_put(const ItemStack& stack) const;
  int allow_take(const ItemStack& stack) const;
  void on_move(const SlotAccess& to, int count) const;
  void on_put(const ItemStack& stack) const;
  void on_take(const ItemStack& stack) const;

 private:
  InventoryMove move_to(const SlotAccess& to, int count) const;
  InventoryTransfer transfer_of(const ItemStack& stack) const { return {slot_.list, slot_.index, stack}; }
  template <class Callback, class Action>
  auto call(const Callback& callback, const Action& action) const;

  const Subsystems& world_;
  Player& player_;
  Slot slot_;
  InvRef inventory_;
  /// Never null.
  std::shared_ptr<const DetachedInventoryDefinition> callbacks_;
};

}  // namespace loam::headless
