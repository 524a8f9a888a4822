/*
 * Matches items against the registered recipes and works out what the best match yields and leaves
 * behind. Crafting gathers the filled cells once, looks for the best shaped and the best shapeless
 * recipe, and then decides between the two; cooking and burning look through one kind with a
 * single input. One ingredient test, by name or by groups, serves all of these and the
 * replacements too. Nothing here takes items out of the grid.
 */
#include "engine/headless/items/recipe_book.h"

#include <algorithm>

#include "engine/api/item_name.h"

namespace loam::headless {
namespace {

bool uses_groups(const std::string& ingredient) { return is_group_name(ingredient); }

// Recurses through nested lists, so it covers both a flat list of names and the rows of a pattern;
// one group ingredient anywhere is enough.
template <class Part>
bool uses_groups(const std::vector<Part>& parts) {
  return std::ranges::any_of(parts, [](const Part& part) { return uses_groups(part); });
}

/// The filled cells of a grid or a pattern in reading order, as offsets from the first of them.
template <class Filling>
struct Layout {
  struct Place {
    int row, column;
    const Filling* filling;
  };

  void add(int row, int column, const Filling& filling) {
    if (filling.empty()) return;
    // Offsets count from the first filled cell, so a column can be negative: cells (0,1) and (1,0)
    // become (0,0) and (1,-1).
    if (places.empty()) first_row = row, first_column = column;
    places.push_back({row - first_row, column - first_column, &filling});
  }

  std::vector<Place> places;
  int first_row = 0, first_column = 0;
};

}  // namespace

bool RecipeBook::serves_as(const ItemStack& item, std::string_view ingredient) const {
  if (item.empty()) return false;
  if (!is_group_name(ingredient)) return item.name() == content_.resolve_alias(ingredient);
  const ItemDefinition* definition = item.definition();
  // An item must have a nonzero value for every group listed, not just for one of them.
  return definition && std::ranges::all_of(split(without_prefix(ingredient), ","),
                                           [&](const auto& group) { return definition->groups.value(group) != 0; });
}

template <class Kind, class Matches>
const Kind* RecipeBook::best(Matches matches) const {
  const Kind* found = nullptr;
  for (const Recipe& any : recipes_) {
    const Kind* recipe = std::get_if<Kind>(&any);
    if (!recipe || !matches(*recipe)) continue;
    // Kinds without an output skip this test. Passing over an unregistered output here, not after
    // the choice, lets another matching recipe still win.
    if constexpr (requires { recipe->output; })
      if (!ItemStack(content_, recipe->output).definition()) continue;
    // A later match replaces an earlier one, except that a recipe with groups never displaces one
    // without.
    if (!found || uses_groups(found->recipe) || !uses_groups(recipe->recipe)) found = recipe;
  }
  return found;
}

bool RecipeBook::fits_shape(const Shaped& recipe, const InventoryList& grid) const {
  Layout<std::string> wanted;
  for (int row = 0; row < std::ssize(recipe.recipe); ++row)
    for (int column = 0; column < std::ssize(recipe.recipe[row]); ++column)
      wanted.add(row, column, recipe.recipe[row][column]);

  Layout<ItemStack> laid;
  const int width = columns_of(grid);
  for (int index = 0; index < std::ssize(grid.stacks); ++index)
    laid.add(index / width, index % width, grid.stacks[index]);

  // Comparing offsets lets a pattern lie anywhere in the grid, but not mirrored or with extra
  // items beside it.
  return std::ranges::equal(laid.places, wanted.places, [&](const auto& item, const auto& cell) {
    return item.row == cell.row && item.column == cell.column && serves_as(*item.filling, *cell.filling);
  });
}

bool RecipeBook::fits_any_order(const Names& ingredients, std::vector<const ItemStack*>& items, size_t first) const {
  if (items.size() != ingredients.size()) return false;
  // Tries each remaining item for this ingredient and backtracks. For "group:g", "a" and the items
  // a, b, both in g, a is tried first, b then fails as "a", and the swapped order fits. Swapping
  // back before returning leaves the list as the next recipe expects it.
  for (size_t candidate = first; candidate < items.size(); ++candidate) {
    std::swap(items[first], items[candidate]);
    const bool fits = serves_as(*items[first], ingredients[first]) && fits_any_order(ingredients, items, first + 1);
    std::swap(items[first], items[candidate]);
    if (fits) return true;
  }
  return first == items.size();
}

ItemStack RecipeBook::left_behind(const std::vector<Replacement>& replacements, const ItemStack& item) const {
  for (const Replacement& replacement : replacements)
    if (serves_as(item, replacement.ingredient)) return {content_, replacement.left_behind};
  return {};
}

std::optional<CraftResult> RecipeBook::craft(const InventoryList& grid) const {
  std::vector<const ItemStack*> items;
  for (const ItemStack& stack : grid.stacks)
    if (!stack.empty()) items.push_back(&stack);
  if (items.empty()) return {};

  const auto result_of = [&](const auto& recipe) {
    CraftResult result{{content_, recipe.output}};
    // Runs once per filled cell, whatever the stack's count, so two cells with the same item leave
    // two replacements.
    for (const ItemStack* item : items)
      if (ItemStack left = left_behind(recipe.replacements, *item); !left.empty()) result.replacements.push_back(left);
    return result;
  };
  const auto* shaped = best<Shaped>([&](const Shaped& recipe) { return fits_shape(recipe, grid); });
  const auto* loose = best<Shapeless>([&](const Shapeless& recipe) { return fits_any_order(recipe.recipe, items); });
  // Shaped wins a tie; shapeless wins only when it names its items exactly and the shaped one
  // relies on groups.
  if (shaped && !(loose && uses_groups(shaped->recipe) && !uses_groups(loose->recipe))) return result_of(*shaped);
  if (loose) return result_of(*loose);
  return {};
}

std::optional<HeatResult> RecipeBook::cook(const ItemStack& input) const {
  const auto* found = best<Cooking>([&](const Cooking& recipe) { return serves_as(input, recipe.recipe); });
  if (!found) return {};
  return HeatResult{{content_, found->output}, found->cooktime, left_behind(found->replacements, input)};
}

std::optional<HeatResult> RecipeBook::burn(const ItemStack& input) const {
  const auto* found = best<Fuel>([&](const Fuel& recipe) { return serves_as(input, recipe.recipe); });
  if (!found) return {};
  return HeatResult{{}, found->burntime, left_behind(found->replacements, input)};
}

}  // namespace loam::headless
