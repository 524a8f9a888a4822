/*
 * Tests how recipes match a grid and what a craft takes, gives and leaves behind. The fixture adds
 * recipes to the plain engine scene. Crafting is then tried in two ways: through the "craft" and
 * "craftpreview" lists, and by a client's request that names a whole grid and draws on the "main"
 * list.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

using headless::Slot;

class CraftingGrid : public EngineScene {
 protected:
  CraftingGrid() {
    register_more = [](Core& core) {
      core.register_craftitem("test:flint", {.groups = {{"cracky", 1}, {"sharp", 1}}});
      core.register_craft(Shaped{"test:pick", {Names{"test:stone", "test:stone"}, Names{"", "test:stick"}}});
      // The first ingredient must be in both groups: flint is, while stone is only cracky. The
      // flint used up is replaced by a stone.
      core.register_craft(
          Shapeless{"test:stick 4", {"group:cracky,sharp", "test:apple"}, {{"test:flint", "test:stone"}}});
      // The result is not registered, so an apple alone must craft nothing.
      core.register_craft(Shapeless{"gone:thing", {"test:apple"}});
    };
  }

  InvRef inventory() { return alice->get_inventory(); }
  static Slot own(std::string list, int index) { return {InventoryLocation::of_player("alice"), list, index}; }
  const std::vector<Names> sticks = {Names{"test:flint", "test:apple"}};
};

TEST_F(CraftingGrid, MatchesShapesAnywhereAndGroupsInFull) {
  const std::string stone = "test:stone", stick = "test:stick", apple = "test:apple";
  // A shape may be shifted but not altered. In the fourth case the stones and the stick take cells
  // 2, 3 and 6 of a grid three wide, the same distances as the pattern's 0, 1 and 4, yet the
  // stones lie in different rows and must not match.
  const std::pair<std::vector<Names>, std::string> cases[] = {
      {{{stone, stone}, {"", stick}}, "test:pick"},
      {{{}, {"", stone, stone}, {"", "", stick}}, "test:pick"},
      {{{stone, stone}, {stick}}, ""},
      {{{"", "", stone}, {stone}, {stick}}, ""},
      {{{apple}, {}, {"test:flint"}}, "test:stick 4"},
      {{{apple, stone}}, ""},
      {{{apple}}, ""},
  };
  // The difference of the addresses is the index of the case, shown on failure.
  for (const auto& each : cases) EXPECT_EQ(alice.crafts(each.first), each.second) << &each - cases;
}

TEST_F(CraftingGrid, ThePreviewFollowsTheGridAndGivesOnlyWhatThatPaysFor) {
  // The preview is derived from the grid, so a stack set by hand vanishes while the grid is empty.
  inventory().set_stack("craftpreview", 0, core().stack("test:pick"));
  EXPECT_THAT(alice.stacks("craftpreview"), IsEmpty());
  // `put` answers with an error if it refuses, so EXPECT_TRUE expects a refusal.
  EXPECT_TRUE(alice.client().put(own("craftpreview", 0), own("main", 0), {}));

  inventory().add_item("craft", "test:flint");
  inventory().add_item("craft", "test:apple 2");
  EXPECT_THAT(alice.stacks("craftpreview"), ElementsAre("test:stick 4"));
  EXPECT_TRUE(alice.client().put(own("craft", 0), own("craftpreview", 0), {}));

  // Taking the preview pays one flint and one apple and puts the replacing stone into "main". The
  // apple left over makes nothing, so the preview empties.
  EXPECT_FALSE(alice.client().put(own("craftpreview", 0), own("main", 5), {}));
  EXPECT_THAT(alice.stacks(), ElementsAre("test:stone", "test:stick 4"));
  EXPECT_THAT(alice.stacks("craft"), ElementsAre("test:apple"));
  EXPECT_THAT(alice.stacks("craftpreview"), IsEmpty());
}

TEST_F(CraftingGrid, ARefusedCraftLeavesEverythingWhereItWas) {
  // Using one flint and one apple leaves one of each, so both slots stay occupied and neither the
  // sticks nor the stone would fit.
  inventory().set_size("main", 2);
  inventory().add_item("main", "test:flint 2");
  inventory().add_item("main", "test:apple 2");
  inventory().add_item("craft", "test:apple");
  const Inventory before = *core().inventories.find(inventory().location());

  EXPECT_EQ(alice.client().craft(sticks), "there is no room for the result");
  EXPECT_EQ(alice.client().craft({Names{"test:flint"}}), "no such recipe");
  // Three flints match no recipe either, so this message shows that the supply is checked before
  // the recipe.
  EXPECT_EQ(alice.client().craft({Names(3, "test:flint")}), "not enough test:flint");
  // A row of four is refused as well.
  EXPECT_TRUE(alice.client().craft({Names{"", "", "", "test:flint"}}));
  EXPECT_EQ(*core().inventories.find(inventory().location()), before);
}

TEST_F(CraftingGrid, CallbacksReplaceTheResultAndWhatOverflowsFalls) {
  // The callback gets the grid as it was before payment, while the list itself is already empty.
  // What it returns replaces the result.
  core().register_on_craft([&](const ItemStack&, Player&, const InventoryList& old_grid, const InvRef& lists) {
    EXPECT_EQ(old_grid.stacks[0].name(), "test:flint");
    EXPECT_TRUE(lists.is_empty("craft"));
    return std::optional(core().stack("test:apple 70"));
  });
  inventory().set_size("main", 2);
  inventory().add_item("main", "test:flint");
  inventory().add_item("main", "test:apple");

  alice.client().craft(sticks);
  // Payment frees both slots, and 70 apples fill them as 64 and 6. The stone then finds no room
  // and is dropped.
  EXPECT_THAT(alice.stacks(), ElementsAre("test:apple 64", "test:apple 6"));
  EXPECT_THAT(dropped_items(), ElementsAre("test:stone"));
}

}  // namespace
}  // namespace loam
