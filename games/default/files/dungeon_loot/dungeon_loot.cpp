/*
 * Holds the loot tables and rolls one chest from them. The constructor fills the types and their
 * lists, and choose_loot then gives each type its own chance and draws one stack by one of two
 * methods: by depth from a sorted list, or by weight from an unsorted one. The tables are public
 * and read anew on each call, so changes to them count from the next chest on.
 */
#include "dungeon_loot/dungeon_loot.h"

#include <algorithm>

namespace loam::dungeon_loot {
namespace {

/// A depth-cutoff item may come once more for every so many nodes past its `min_depth`.
constexpr int DEPTH_PER_ITEM = 20;

int weight_of(const LootEntry& entry) { return entry.chance_and_amount.value_or(entry.chance); }

}  // namespace

DungeonLoot::DungeonLoot(Core& core) : core_(core) {
  loot_types = {
      {"treasure", 10, 0.7, ListType::depth_cutoff}, {"tools", 1, 0.5, ListType::depth_cutoff},
      {"weapons", 1, 0.1, ListType::depth_cutoff},   {"consumables", 80, 0.9, ListType::basic_list},
      {"seedlings", 5, 0.3, ListType::basic_list},
  };
  // Must stay in ascending min_depth, since draw_by_depth searches it by halves. An item may stand
  // in it twice, as the emerald does.
  lists["treasure_list"] = {
      {"default:steel_ingot", 0},      {"default:bronze_ingot", 20}, {"default:gold_ingot", 45},
      {"default:diamond", 150},        {"default:gold_block", 777},  {"default:emerald", 800},
      {"default:diamond_block", 1800}, {"default:emerald", 2000},
  };
  lists["tools_list"] = {
      {"default:pick_steel", 0},   {"default:shovel_diamond", 38}, {"default:pick_bronze", 40},
      {"default:axe_diamond", 95}, {"default:pick_diamond", 100},
  };
  lists["weapons_list"] = {{"default:sword_steel", 0}, {"default:sword_bronze", 50}, {"default:sword_diamond", 250}};
  lists["consumables_list"] = {
      {.name = "default:apple", .chance_and_amount = 20},
      {.name = "default:torch", .chance_and_amount = 30},
      {.name = "default:stick", .chance_and_amount = 10},
  };
  lists["seedlings_list"] = {
      {.name = "default:sapling", .chance = 5, .amount = 2},
      {.name = "default:pine_sapling", .chance = 10, .amount = 2},
      {.name = "default:junglesapling", .chance = 15, .amount = 2},
      {.name = "default:acacia_sapling", .chance = 15, .amount = 2},
  };
  // Anything added below this line exists only with the farming module.
  if (!core.get_modpath("farming")) return;
  lists["consumables_list"].push_back({.name = "farming:bread", .chance_and_amount = 10});
  lists["seedlings_list"].push_back({.name = "farming:seed_wheat", .chance = 1, .amount = 10});
}

std::vector<ItemStack> DungeonLoot::choose_loot(int depth) const {
  std::vector<ItemStack> loot;
  for (const LootType& type : loot_types) {
    const auto* list = lookup(lists, type.name + "_list");
    if (!list || core_.random.fraction() >= type.chance) continue;
    const ItemStack stack = type.type == ListType::depth_cutoff ? draw_by_depth(*list, depth, type.max_amount)
                                                                : draw_by_weight(*list, depth, type.max_amount);
    // Drops empty draws as well as names without a definition.
    if (stack.definition()) loot.push_back(stack);
  }
  return loot;
}

ItemStack DungeonLoot::draw_by_depth(const std::vector<LootEntry>& list, int depth, int max_amount) const {
  // The depth is itself drawn, so a deep chest can still hold shallow loot. If 100 is reached in
  // the treasure list, the last entry not beyond it is the gold ingot at 45, and 1 + 55 / 20
  // allows up to 3.
  const int reached = core_.random.between(1, depth);
  const auto beyond = std::ranges::upper_bound(list, reached, {}, &LootEntry::min_depth);
  if (beyond == list.begin()) return {};
  const LootEntry& entry = *std::prev(beyond);
  const int most = std::min(max_amount, 1 + (reached - entry.min_depth) / DEPTH_PER_ITEM);
  // The lower bound follows `most` down, so a max_amount of 0 gives the valid range 0 to 0.
  return core_.stack(concat(entry.name, ' ', core_.random.between(std::min(1, most), most)));
}

ItemStack DungeonLoot::draw_by_weight(const std::vector<LootEntry>& list, int depth, int max_amount) const {
  int total = 0;
  for (const LootEntry& entry : list) total += weight_of(entry);
  int drawn = core_.random.between(1, total);
  // The predicate subtracts as it goes, so it relies on visiting the entries in order. With
  // weights 20, 30 and 10, a draw of 35 leaves 15 after the first and falls below 0 at the second.
  // A weight of 0 is never picked, as the draw starts at 1.
  const auto entry = std::ranges::find_if(list, [&](const LootEntry& each) { return (drawn -= weight_of(each)) <= 0; });
  if (entry == list.end()) return {};

  int most = entry->chance_and_amount.value_or(entry->amount);
  // Halving keeps at least 1 where there was 1: 30 becomes 15, 1 stays 1, and 0 stays 0. The cap
  // comes last, so it also limits doubled amounts.
  if (depth < depth_first_basic_increase) most = std::max(most / 2, std::min(most, 1));
  if (depth >= depth_second_basic_increase) most *= 2;
  most = std::min(most, max_amount);
  return core_.stack(concat(entry->name, ' ', core_.random.between(std::min(1, most), most)));
}

}  // namespace loam::dungeon_loot
