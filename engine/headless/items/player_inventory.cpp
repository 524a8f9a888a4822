/*
 * Holds a player's lists and updates the craft preview only when someone looks. edit marks the
 * lists as changed; the next read compares the grid with the one last previewed and predicts again
 * if they differ. give places items in "main", then in the world, then in the grid.
 */
#include "engine/headless/items/player_inventory.h"

#include "engine/api/events.h"
#include "engine/headless/items/content_registry.h"
#include "engine/headless/items/recipe_book.h"
#include "engine/headless/screen.h"

namespace loam::headless {
namespace {
constexpr int MAIN_SIZE = 36;
}

Inventory PlayerInventory::first_lists() {
  Inventory lists;
  lists[MAIN_LIST].stacks.resize(MAIN_SIZE);
  lists[CRAFT_LIST] = {std::vector<ItemStack>(size_t{CRAFT_GRID_SIDE} * CRAFT_GRID_SIDE), CRAFT_GRID_SIDE};
  return lists;
}

Inventory PlayerInventory::lasting_lists() const {
  Inventory lists = lists_;
  lists.erase(PREVIEW_LIST);
  return lists;
}

const Inventory& PlayerInventory::read() {
  // A hook inside predict may read the inventory; it gets the lists as they are, or prediction
  // would call itself without end.
  if (!edited_ || predicting_.is_inside()) return lists_;
  // Cleared before predicting, so that an edit made by the hook sets it again for the next read.
  edited_ = false;
  const InventoryList* grid = lookup(lists_, CRAFT_LIST);
  if (!grid || *grid != previewed_grid_) {
    previewed_grid_ = list(CRAFT_LIST);
    preview_ = predict();
  }
  // Written even when the grid is unchanged, as the edit may have touched the preview list itself.
  lists_[PREVIEW_LIST].stacks.assign(1, preview_);
  return lists_;
}

Inventory& PlayerInventory::edit() {
  // The mark is set once per call, so a reference kept across a read would change the lists
  // unnoticed; call edit again instead.
  edited_ = true;
  return lists_;
}

ItemStack PlayerInventory::main_stack(int index) const {
  const InventoryList* main = lookup(lists_, MAIN_LIST);
  return main && index < std::ssize(main->stacks) ? main->stacks[index] : ItemStack();
}

InventoryList PlayerInventory::list(std::string_view name) const {
  const InventoryList* found = lookup(lists_, name);
  return found ? *found : InventoryList();
}

ItemStack PlayerInventory::predict() {
  const InventoryList grid = list(CRAFT_LIST);
  const auto result = world_.content.recipe_book().craft(grid);
  if (!result) return {};
  return predicting_.enter(
      [&] { return world_.events->craft_predict(result->output, owner_, grid, owner_.get_inventory()); });
}

void PlayerInventory::give(ItemStack stack) {
  const InvRef inventory = owner_.get_inventory();
  stack = inventory.add_item(MAIN_LIST, std::move(stack));
  if (stack.empty() || world_.events->spawn_item(owner_.get_pos().raised(1), stack)) return;
  stack = inventory.add_item(CRAFT_LIST, std::move(stack));
  if (!stack.empty())
    world_.screen.log(LogLevel::warning, concat("There is no place for ", stack.to_string(), " of ", owner_.name()));
}

}  // namespace loam::headless
