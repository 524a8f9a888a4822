/*
 * Crafts from the player's grid into "main" or a given slot, if need be after laying a pattern out
 * of "main". The craft_into methods predict the output and check its room before anything is
 * taken. craft then looks up the recipe again, takes the ingredients, runs on_craft and hands the
 * answer to deliver, which places it.
 */
#include "engine/headless/items/crafting.h"

#include <algorithm>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/players/connected_player.h"

namespace loam::headless {
namespace {
constexpr const char* NO_RECIPE = "no such recipe";
constexpr const char* NO_ROOM = "there is no room for the result";
}  // namespace

Crafting::Crafting(const Subsystems& world, ConnectedPlayer& player)
    : world_(world), player_(player), inventory_(player.inventory()) {}

template <class Deliver>
void Crafting::craft(const Deliver& deliver) {
  // A copy, because on_craft is shown the grid as it was before the ingredients went.
  const InventoryList old_grid = inventory_.list(CRAFT_LIST);
  const auto result = world_.content.recipe_book().craft(old_grid);
  if (!result) return;
  for (ItemStack& ingredient : inventory_.edit()[CRAFT_LIST].stacks) ingredient.take_item();
  deliver(world_.events->on_craft(result->output, player_, old_grid, player_.get_inventory()));
  // Given last, so that they cannot use up the room that was checked for the result.
  for (const ItemStack& replacement : result->replacements) inventory_.give(replacement);
}

Refusal Crafting::craft_into_main() {
  const ItemStack expected = inventory_.predict();
  if (expected.empty()) return NO_RECIPE;
  if (!inventory_.list(MAIN_LIST).room_for_item(expected)) return NO_ROOM;
  // on_craft may return something other than the prediction, so give has to find a place for
  // whatever comes.
  craft([&](ItemStack output) { inventory_.give(std::move(output)); });
  return {};
}

Refusal Crafting::craft_into(const SlotAccess& destination) {
  const ItemStack expected = inventory_.predict();
  if (expected.empty()) return NO_RECIPE;
  // One full stack of room is enough: for 120 items that stack to 99, the slot needs room for 99,
  // and what it does not take goes to "main".
  if (destination.room_for(expected) < std::min(expected.count(), expected.stack_max())) return NO_ROOM;
  const InventoryList grid = inventory_.list(CRAFT_LIST);
  // allow_put may run a callback that alters the grid. The prediction would then no longer match,
  // so nothing is crafted and no refusal is reported.
  if (destination.allow_put(expected) < expected.count() || inventory_.list(CRAFT_LIST) != grid) return {};

  craft([&](ItemStack output) {
    // Room is measured again, since on_craft may have changed both the output and the slot.
    const ItemStack put = output.take_item(destination.room_for(output));
    if (!put.empty()) {
      destination.add(put);
      destination.on_put(put);
    }
    inventory_.give(std::move(output));
  });
  return {};
}

Refusal Crafting::craft_pattern(const std::vector<Names>& pattern) {
  const InventoryList old_main = inventory_.list(MAIN_LIST), old_grid = inventory_.list(CRAFT_LIST);
  InventoryList main = old_main, grid = old_grid;
  // lay_out works on copies, so a refusal halfway leaves the player's real lists untouched.
  if (Refusal refusal = lay_out(pattern, main, grid)) return refusal;
  set_lists(main, grid);

  Refusal refusal = craft_into_main();
  // If a prediction callback has changed the lists, going back would undo that, and make or lose items.
  if (refusal && inventory_.list(MAIN_LIST) == main && inventory_.list(CRAFT_LIST) == grid)
    set_lists(old_main, old_grid);
  return refusal;
}

Refusal Crafting::lay_out(const std::vector<Names>& pattern, InventoryList& main, InventoryList& grid) const {
  for (ItemStack& cell : grid.stacks) {
    // The grid is emptied first, so that what lay there can serve the pattern too.
    cell = main.add_item(std::move(cell));
    if (!cell.empty()) return "there is no room for what lies in the crafting grid";
  }

  const size_t width = columns_of(grid);
  for (size_t row = 0; row < pattern.size(); ++row)
    for (size_t column = 0; column < pattern[row].size(); ++column) {
      const std::string& wanted = pattern[row][column];
      if (wanted.empty()) continue;
      const size_t cell = row * width + column;
      // The column needs its own check: in a grid 3 wide, row 0, column 3 gives cell 3, which
      // exists but belongs to row 1.
      if (column >= width || cell >= grid.stacks.size()) return "the pattern does not fit the crafting grid";
      const auto source = std::ranges::find_if(
          main.stacks, [&](const ItemStack& stack) { return world_.content.recipe_book().serves_as(stack, wanted); });
      if (source == main.stacks.end()) return concat("not enough ", wanted);
      // Taken from the working copy, so the search for the next cell sees only what is left.
      grid.stacks[cell] = source->take_item();
    }
  return {};
}

void Crafting::set_lists(InventoryList main, InventoryList grid) {
  Inventory& lists = inventory_.edit();
  lists[MAIN_LIST] = std::move(main);
  lists[CRAFT_LIST] = std::move(grid);
}

}  // namespace loam::headless
