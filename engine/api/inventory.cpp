/*
 * Spreads stacks over the slots of a list, and resolves handles to inventories that the engine
 * holds. An InvRef keeps a location and looks the inventory up again on each call, so no pointer
 * into an inventory has to outlive an engine call. Reads go through find and stacks, which give
 * null or an empty span when something is missing. Changes go through edit, except set_size, which
 * must be able to create a list.
 */
#include "engine/api/inventory.h"

#include <algorithm>

namespace loam {

ItemStack InventoryList::add_item(ItemStack stack) {
  // Two passes, filled slots first. With a maximum of 64, adding 10 to a slot of 60 and an empty
  // one leaves 64 and 6.
  for (const bool into_empty_slots : {false, true})
    for (ItemStack& slot : stacks)
      if (!stack.empty() && slot.empty() == into_empty_slots) stack = slot.add_item(std::move(stack));
  return stack;
}

bool InventoryList::room_for_item(const ItemStack& stack) const {
  const int stack_max = stack.stack_max();
  int left = stack.count();
  // An empty slot offers the whole maximum, a like one what it lacks. The floor of 0 keeps an
  // overfull slot from raising `left`.
  for (const ItemStack& slot : stacks)
    if (left > 0 && (slot.empty() || slot.stacks_with(stack))) left -= std::max(0, stack_max - slot.count());
  return left <= 0;
}

InvRef::InvRef(Inventories& inventories, InventoryLocation location)
    : inventories_(&inventories), location_(std::move(location)) {}

InvRef::operator bool() const { return inventories_ && inventories_->find(location_); }

const InventoryList* InvRef::find(std::string_view list) const {
  const Inventory* inventory = inventories_ ? inventories_->find(location_) : nullptr;
  return inventory ? lookup(*inventory, list) : nullptr;
}

InventoryList* InvRef::edit(std::string_view list) const {
  // Asking find first keeps a node without an inventory from being given one by the engine's edit.
  Inventory* inventory = find(list) ? inventories_->edit(location_) : nullptr;
  return inventory ? lookup(*inventory, list) : nullptr;
}

std::span<const ItemStack> InvRef::stacks(std::string_view list) const {
  const InventoryList* found = find(list);
  return found ? found->stacks : std::span<const ItemStack>();
}

int InvRef::get_size(std::string_view list) const { return static_cast<int>(stacks(list).size()); }

void InvRef::set_size(std::string_view list, int size) const {
  // A missing list has size 0, so asking for 0 there changes nothing. Shrinking drops the stacks
  // past the new end.
  Inventory* inventory = inventories_ && size != get_size(list) ? inventories_->edit(location_) : nullptr;
  if (!inventory) return;
  if (size > 0)
    (*inventory)[std::string(list)].stacks.resize(size);
  else
    erase_key(*inventory, list);
}

void InvRef::set_width(std::string_view list, int width) const {
  if (InventoryList* found = edit(list)) found->width = width;
}

ItemStack InvRef::get_stack(std::string_view list, int index) const {
  const auto slots = stacks(list);
  return index >= 0 && index < std::ssize(slots) ? slots[index] : ItemStack();
}

void InvRef::set_stack(std::string_view list, int index, ItemStack stack) const {
  InventoryList* found = edit(list);
  if (found && index >= 0 && index < std::ssize(found->stacks)) found->stacks[index] = std::move(stack);
}

std::vector<ItemStack> InvRef::get_list(std::string_view list) const {
  const auto slots = stacks(list);
  return {slots.begin(), slots.end()};
}

void InvRef::clear(std::string_view list) const {
  if (InventoryList* found = edit(list)) std::ranges::fill(found->stacks, ItemStack());
}

// A missing list counts as empty.
bool InvRef::is_empty(std::string_view list) const { return std::ranges::all_of(stacks(list), &ItemStack::empty); }

bool InvRef::room_for_item(std::string_view list, const ItemStack& stack) const {
  const InventoryList* found = find(list);
  return found && found->room_for_item(stack);
}

bool InvRef::contains_item(std::string_view list, const ItemStack& stack, Match match) const {
  // Wear is compared in neither mode. An empty stack asks for 0 and so is contained even in a
  // missing list.
  int missing = stack.count();
  for (const ItemStack& slot : stacks(list))
    if (missing > 0 && slot.name() == stack.name() && (match == Match::name || slot.meta() == stack.meta()))
      missing -= slot.count();
  return missing <= 0;
}

ItemStack InvRef::add_item(std::string_view list, ItemStack stack) const {
  InventoryList* found = edit(list);
  return found ? found->add_item(std::move(stack)) : stack;
}

ItemStack InvRef::add_item(std::string_view list, std::string_view item_string) const {
  return inventories_ ? add_item(list, ItemStack(inventories_->content(), item_string)) : ItemStack();
}

}  // namespace loam
