// The registered recipes, and matching items against them.
#pragma once

#include <optional>
#include <vector>

#include "engine/api/content.h"

namespace loam::headless {

inline constexpr int CRAFT_GRID_SIDE = 3;

/// A grid that was given no width has the usual one.
inline int columns_of(const InventoryList& grid) { return grid.width > 0 ? grid.width : CRAFT_GRID_SIDE; }

struct CraftResult {
  ItemStack output;
  /// What the ingredients leave behind.
  std::vector<ItemStack> replacements;
};

/// A recipe whose output is not registered offers nothing.
class RecipeBook {
 public:
  explicit RecipeBook(const Content& content) : content_(content) {}

  void add(Recipe recipe) { recipes_.push_back(std::move(recipe)); }
  const std::vector<Recipe>& recipes() const { return recipes_; }

  /// What one item from each filled cell of a grid makes.
  std::optional<CraftResult> craft(const InventoryList& grid) const;
  std::optional<HeatResult> cook(const ItemStack& input) const;
  std::optional<HeatResult> burn(const ItemStack& input) const;

  /// Whether an item serves as an ingredient: by its name, or by "group:a,b".
  bool serves_as(const ItemStack& item, std::string_view ingredient) const;

 private:
  template <class Kind, class Matches>
  const Kind* best(Matches matches) const;
  bool fits_shape(const Shaped& recipe, const InventoryList& grid) const;
  bool fits_any_order(const Names& ingredients, std::vector<const ItemStack*>& items, size_t first = 0) const;
  ItemStack left_behind(const std::vector<Replacement>& replacements, const ItemStack& item) const;

  const Content& content_;
  std::vector<Recipe> recipes_;
};

}  // namespace loam::headless
