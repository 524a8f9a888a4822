// What the chests of dungeons hold, for an engine that generates dungeons. A chest's depth is how far it lies below
// height 0.
#pragma once

#include "builtin/core.h"

namespace loam::dungeon_loot {

enum class ListType { depth_cutoff, basic_list };

struct LootType {
  std::string name;
  /// The most items of this type in one chest, and the probability that a chest gets any.
  int max_amount;
  double chance;
  ListType type;
};

struct LootEntry {
  std::string name;
  // In a depth-cutoff list, which is sorted by it.
  int min_depth = 0;
  // In a basic list: its weight, and its largest count at middle depths; or one number for both.
  int chance = 0, amount = 0;
  std::optional<int> chance_and_amount;
};

class DungeonLoot {
 public:
  explicit DungeonLoot(Core& core);

  /// The stacks of one chest: at most one of each type. An item that is not registered is left out.
  std::vector<ItemStack> choose_loot(int depth) const;

  /// A dungeon with fewer rooms gets no chest.
  int min_num_of_rooms = 4;
  /// Short of the first depth the amounts of basic lists are halved; from the second on they are doubled.
  int depth_first_basic_increase = 200;
  int depth_second_basic_increase = 2000;
  std::vector<LootType> loot_types;
  /// The list of a type is under its name and "_list".
  StringMap<std::vector<LootEntry>> lists;

 private:
  ItemStack draw_by_depth(const std::vector<LootEntry>& list, int depth, int max_amount) const;
  ItemStack draw_by_weight(const std::vector<LootEntry>& list, int depth, int max_amount) const;

  Core& core_;
};

}  // namespace loam::dungeon_loot
