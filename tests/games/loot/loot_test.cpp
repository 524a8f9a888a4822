/*
 * Plays the bonus chest through a simulated player and samples the dungeon loot chooser directly.
 * The chest tests click, then compare nodes and dropped items; the depth test keeps the largest
 * stack of each item over many rolls.
 */
#include "dungeon_loot/dungeon_loot.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using Loot = Scene;

TEST_F(Loot, ABonusChestSpillsOnceAndItsCapGoesWithIt) {
  put({0, 0, 0}, "bonusbox:chest", 2);
  alice.click({0, 0, 0});
  // The second click meets a chest that is already open and must add nothing to the three drops.
  alice.click({0, 0, 0});
  EXPECT_THAT(dropped_items(), SizeIs(3));
  EXPECT_EQ(name_at({0, 1, 0}), "bonusbox:chest_cap");
  alice.wield("default:axe_steel");
  alice.dig({0, 0, 0});
  EXPECT_EQ(name_at({0, 1, 0}), "air");
  EXPECT_THAT(dropped_items(), SizeIs(3));
}

TEST_F(Loot, TheLidReplacesWhatStandsAboveTheChestAndLeavesNoDrop) {
  put({0, 0, 0}, "bonusbox:chest", 1);
  put({0, 1, 0}, "default:chest");
  // The apples vanish with their node: the three drops counted below are the loot alone.
  inventory_at({0, 1, 0}).add_item("main", "default:apple 5");
  alice.click({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(name_at({0, 0, 0}), "bonusbox:chest_open");
  EXPECT_EQ(name_at({0, 1, 0}), "bonusbox:chest_cap");
  EXPECT_EQ(node_at({0, 1, 0}).param2, 1);
  EXPECT_THAT(dropped_items(), SizeIs(3));
}

TEST_F(Loot, DeeperDungeonsHoldMoreAndBetter) {
  const auto most_seen = [&](int depth) {
    StringMap<int> most;
    for (int chest = 0; chest < 1000; ++chest)
      for (const ItemStack& stack : module<dungeon_loot::DungeonLoot>().choose_loot(depth))
        most[stack.name()] = std::max(most[stack.name()], stack.count());
    return most;
  };
  auto shallow = most_seen(100), middle = most_seen(1000), deep = most_seen(3000);
  EXPECT_THAT((std::vector{shallow["default:sapling"], middle["default:sapling"], deep["default:sapling"]}),
              ElementsAre(1, 2, 4));
  // Reading a name that was not rolled yields 0, so this means no diamond at all.
  EXPECT_EQ(shallow["default:diamond"], 0);
  EXPECT_EQ(deep["default:emerald"], 10);
  EXPECT_FALSE(shallow.contains("default:bronze_ingot"));
}

}  // namespace
}  // namespace loam
