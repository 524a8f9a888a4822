// Recipes. An ingredient is an item name, or "group:a,b" for any item that is in all of those groups.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/api/item_stack.h"
#include "support/name_lists.h"
#include "support/text.h"

namespace loam {

/// An ingredient that leaves an item behind, as a bucket of lava leaves the bucket.
struct Replacement {
  std::string ingredient, left_behind;
};

/// Rows of cells; "" is an empty cell. The pattern matches anywhere in the grid.
struct Shaped {
  std::string output;
  NameLists recipe;
  std::vector<Replacement> replacements;
};

struct Shapeless {
  std::string output;
  Names recipe;
  std::vector<Replacement> replacements;
};

struct Cooking {
  std::string output;
  std::string recipe;
  double cooktime = 3;
  std::vector<Replacement> replacements;
};

struct Fuel {
  std::string recipe;
  double burntime = 1;
  std::vector<Replacement> replacements;
};

using Recipe = std::variant<Shaped, Shapeless, Cooking, Fuel>;

/// What cooking or burning one item gives.
struct HeatResult {
  /// Empty for a fuel.
  ItemStack output;
  /// Seconds that it cooks, or burns.
  double time = 0;
  ItemStack replacement;
};

}  // namespace loam
