// Chests, the furnace, the workbench and buckets.
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using ::testing::EndsWith;

// Three neighbours along the x axis, one node above y = 0. Chests pair up across them, while the
// furnace and workbench tests use HERE alone. Items go in and out through alice's client, as moves
// between slots, so the rules of each container apply; tests that write to inventory_at directly
// go round those rules to set up a state.
constexpr NodePos WEST{-1, 1, 0}, HERE{0, 1, 0}, EAST{1, 1, 0};

headless::Slot slot_at(NodePos pos, const char* list) { return {InventoryLocation::of_node(pos), list}; }
// Index 0 is the slot that alice.wield fills, which is why the tests wield a stack and then move
// it from alices(0).
headless::Slot alices(int index) { return {InventoryLocation::of_player("alice"), "main", index}; }

using Chests = Scene;

TEST_F(Chests, TwoSideBySideShowTheLeftHalfAboveTheRight) {
  alice.place("default:chest", HERE);
  EXPECT_EQ(meta_at(HERE).get_string("infotext"), "Chest");
  EXPECT_EQ(inventory_at(HERE).get_size("main"), 27);

  // EAST has the higher x, so with this facing it becomes the right half and HERE the left.
  alice.place("default:chest", EAST);

  EXPECT_EQ(meta_at(HERE).get_string("infotext"), "Large Chest");
  // Each half names its own inventory current_name and its partner's by position, so the two forms
  // differ in text but show the same picture: the left half in rows 0 to 2 and the right half from
  // row 3. The 9 that ends the first player list skips the hotbar, which is drawn below it.
  EXPECT_EQ(meta_at(HERE).get_string("formspec"),
            "size[9,11.5]image_button_exit[8.4,-0.1;0.75,0.75;close.png;exit;;true;true;]"
            "list[current_name;main;0,0;9,3;]list[nodemeta:1,1,0;main;0,3;9,3;]"
            "list[current_player;main;0,7;9,3;9]list[current_player;main;0,10.5;9,1;]");
  EXPECT_THAT(meta_at(EAST).get_string("formspec"),
              HasSubstr("list[nodemeta:0,1,0;main;0,0;9,3;]list[current_name;main;0,3;9,3;]"));
}

TEST_F(Chests, TheNewChestsFacingDecidesThePairAndEitherHalfUndoesIt) {
  // The offset leads from a new chest to the old one that makes the new one the right half. For
  // facing 0 that is {-1, 0, 0}: an old chest to the west becomes the left half, and the opposite
  // side gives the reverse.
  const NodePos right_neighbours[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
  for (int facing = 0; facing < 4; ++facing)
    for (const bool on_right : {true, false}) {
      const NodePos old = on_right ? HERE + right_neighbours[facing] : HERE - right_neighbours[facing];
      // The old chest starts out turned a quarter away, so the equal param2 checked below shows
      // that it was turned to match the new one.
      put(old, "default:chest", (facing + 1) % 4);
      put(HERE, "default:chest", facing);
      EXPECT_EQ(name_at(HERE), on_right ? "default:chest_right" : "default:chest_left");
      EXPECT_EQ(name_at(old), on_right ? "default:chest_left" : "default:chest_right");
      EXPECT_EQ(node_at(old).param2, facing);

      // Removing the new half must restore the old one, form included. The place of the close
      // button depends on which half was left over: 9,0 for a former left half and 8.4 for a
      // former right one.
      put(HERE, "air");
      EXPECT_EQ(name_at(old), "default:chest");
      EXPECT_THAT(meta_at(old).get_string("formspec"),
                  StartsWith(concat("size[9,8.5]image_button_exit[", on_right ? "9,0" : "8.4")));
      // The spot has to be empty again, or the next case would find a second neighbour to pair
      // with.
      put(old, "air");
    }
}

TEST_F(Chests, OneThatLiesOnItsSideNeverPairs) {
  // An upright chest has a param2 of 0 to 3; 4 and 20 turn it onto another axis. The upright chest
  // at EAST has only a lying neighbour, so it stays single as well.
  put(HERE, "default:chest", 4);
  put(EAST, "default:chest");
  put(WEST, "default:chest", 20);
  for (const NodePos pos : {WEST, HERE, EAST}) EXPECT_EQ(name_at(pos), "default:chest");
}

TEST_F(Chests, DiggingAHalfSpillsItAndLeavesItsPartnerSingleAndWhole) {
  alice.place("default:chest", HERE);
  // A size of 36 is larger than the 27 slots a chest gets, and the apples sit in its last slot.
  // They come out at the end only if neither pairing nor parting resizes the inventory.
  inventory_at(HERE).set_size("main", 36);
  inventory_at(HERE).set_stack("main", 35, core().stack("default:apple 5"));
  alice.place("default:chest", EAST);
  inventory_at(EAST).add_item("main", "default:stick 7");
  // HERE is already paired with EAST, so this third chest stays single. It also stays single when
  // HERE becomes free again.
  alice.place("default:chest", WEST);

  alice.dig(EAST);

  EXPECT_THAT(dropped_items(), ElementsAre("default:chest", "default:stick 7"));
  EXPECT_TRUE(meta_at(EAST).to_table().empty());
  EXPECT_EQ(name_at(WEST), "default:chest");
  EXPECT_EQ(name_at(HERE), "default:chest");
  EXPECT_EQ(meta_at(HERE).get_string("infotext"), "Chest");

  alice.dig(HERE);
  EXPECT_THAT(dropped_items(), Contains("default:apple 5"));
}

TEST_F(Chests, EveryMoveIsLogged) {
  put(HERE, "default:chest");
  alice.wield("default:stick 3");
  const headless::Slot second = {InventoryLocation::of_node(HERE), "main", 1};
  // The three moves go in, within and out, one for each wording in the log.
  alice.client().put(alices(0), slot_at(HERE, "main"), {});
  alice.client().put(slot_at(HERE, "main"), second, {});
  alice.client().put(second, alices(0), {});

  for (const char* deed : {"moves stuff to", "moves stuff in", "takes stuff from"})
    EXPECT_THAT(log, Contains(concat("action: alice ", deed, " chest at (0,1,0)")));
}

class Furnaces : public Scene {
 protected:
  void SetUp() override { put(HERE, "default:furnace"); }

  // The move may be refused by the furnace. The stack then stays in alice's hand and is replaced
  // by the next call, so a refused load leaves nothing behind in the furnace.
  void load(const char* list, const char* item_string) {
    alice.wield(item_string);
    alice.client().put(alices(0), slot_at(HERE, list), {});
  }
};

TEST_F(Furnaces, OnePlankSmeltsFiveOresAndMoreFuelRelightsIt) {
  load("fuel", "default:wood");
  // Without anything to cook the plank must not be lit, however long it lies there.
  wait(3);
  EXPECT_THAT(stacks_at(HERE, "fuel"), ElementsAre("default:wood")) << "nothing to cook yet";

  load("src", "default:stone_with_iron 6");
  wait(2.5);
  EXPECT_THAT(stacks_at(HERE, "dst"), IsEmpty());
  // After 22.5 seconds in all, the plank has burnt out with five ores done and the sixth still
  // waiting. The timer must then be stopped, so an idle furnace costs nothing.
  wait(20);
  EXPECT_THAT(stacks_at(HERE, "dst"), ElementsAre("default:steel_ingot 5"));
  EXPECT_FALSE(core().map.get_node_timer(HERE));

  // Putting in fuel has to start the timer again. One stick finishes the sixth ore, and the second
  // remains because there is nothing left to cook.
  load("fuel", "default:stick 2");
  wait(10);
  EXPECT_THAT(stacks_at(HERE, "dst"), ElementsAre("default:steel_ingot 6"));
  EXPECT_THAT(stacks_at(HERE, "fuel"), ElementsAre("default:stick"));
}

TEST_F(Furnaces, LavaLeavesItsBucketAndKeepsBurningOverARestart) {
  load("src", "default:sand 3");
  load("fuel", "bucket:bucket_lava");
  wait(4);
  // The restart falls in the middle of the work, so burning time, progress and timer must all come
  // back from the saved world for the third glass to be done.
  restart();
  wait(8);
  EXPECT_THAT(stacks_at(HERE, "dst"), ElementsAre("default:glass 3"));
  EXPECT_THAT(stacks_at(HERE, "fuel"), ElementsAre("bucket:bucket_empty"));
}

TEST_F(Furnaces, ItWaitsWhileTheOutputIsFull) {
  // The dirt takes up the whole output, and the coal must not be lit while a result would have no
  // room.
  inventory_at(HERE).add_item("dst", "default:dirt 256");
  load("src", "default:cobble");
  load("fuel", "default:coal_lump");
  wait(5);
  EXPECT_THAT(stacks_at(HERE, "fuel"), ElementsAre("default:coal_lump"));

  // Taking one stack out frees a slot, and this move alone has to set the furnace going again.
  alice.client().put(slot_at(HERE, "dst"), alices(5), {});
  wait(5);
  EXPECT_THAT(stacks_at(HERE, "dst"), Contains("default:stone"));
}

TEST_F(Furnaces, ItTakesOnlyWhatBelongsAndSpillsWhenDug) {
  load("fuel", "default:dirt");
  // Players may not put anything into the output. The dirt missing from the items spilled at the
  // end confirms it.
  load("dst", "default:dirt");
  load("src", "default:redsand 2");
  // Redsand is accepted as a source but is no fuel, so moving it between the furnace's own lists
  // is refused just like putting it in from outside.
  alice.client().put(slot_at(HERE, "src"), slot_at(HERE, "fuel"), {});
  EXPECT_THAT(stacks_at(HERE, "fuel"), IsEmpty());
  load("fuel", "default:coal_lump 3");
  wait(5);

  alice.wield("default:pick_wood");
  alice.dig(HERE);
  EXPECT_THAT(dropped_items(), ElementsAre("default:coal_lump 3", "default:furnace", "default:redsand 2"));
}

using Workbench = Scene;

TEST_F(Workbench, AClickShowsTheWholeGridUnlessThePlayerSneaks) {
  put(HERE, "default:workbench");
  // Placing against the workbench counts as a click on it: the form opens and the dirt stays in
  // hand.
  alice.place("default:dirt", HERE.above());
  ASSERT_THAT(forms, SizeIs(1));
  EXPECT_EQ(forms[0].name, "main");
  EXPECT_THAT(forms[0].text, HasSubstr("list[current_player;craft;2,0.5;3,3;]"));
  EXPECT_THAT(forms[0].text, EndsWith("]wob"));
  EXPECT_EQ(alice.wielded(), "default:dirt");

  // Sneaking passes the click on to the wielded item, so the dirt is placed and no second form
  // appears.
  alice.client().hold({.sneak = true});
  alice.click(HERE);
  EXPECT_THAT(forms, SizeIs(1));
  EXPECT_EQ(name_at(HERE.above()), "default:dirt");
}

TEST_F(Workbench, TheSplitSlotTakesTheSmallerHalfAndGivesAllBack) {
  const headless::Slot split = {InventoryLocation::detached("split"), "main"};
  alice.wield("default:dirt 11");
  // Of 11 the slot takes 5, which is half rounded down, and 6 stay behind. The halving applies
  // only on the way in; the move back returns all 5.
  alice.client().put(alices(0), split, {});
  EXPECT_EQ(alice.wielded(), "default:dirt 6");
  alice.client().put(split, alices(1), {});
  EXPECT_THAT(alice.stacks(), ElementsAre("default:dirt 6", "default:dirt 5"));
}

using Buckets = Scene;

TEST_F(Buckets, TheyCarryASourceFromPlaceToPlace) {
  put(HERE, "default:lava_source");
  alice.wield("bucket:bucket_empty");
  alice.use(pointing_at(HERE));
  EXPECT_EQ(alice.wielded(), "bucket:bucket_lava");
  EXPECT_EQ(name_at(HERE), "air");

  put(EAST.below(), "default:stone");
  // The click lands on the stone, and the lava goes into the free node above it.
  alice.click(EAST.below());
  EXPECT_EQ(name_at(EAST), "default:lava_source");
  EXPECT_EQ(alice.wielded(), "bucket:bucket_empty");

  put(HERE, "default:water_source");
  // A filled bucket does not stack with empty ones, so one of the three is used up and the full
  // one goes to another slot.
  alice.wield("bucket:bucket_empty 3");
  alice.use(pointing_at(HERE));
  EXPECT_THAT(alice.stacks(), ElementsAre("bucket:bucket_empty 2", "bucket:bucket_water"));
}

TEST_F(Buckets, TheyLeaveFlowingSolidAndProtectedNodesAlone) {
  put(WEST, "default:water_flowing", 7);
  put(HERE, "default:water_source");
  // Both the clicked node and the one above it are stone, which leaves no free place to pour into.
  // HERE is refused for another reason, its protection.
  fill(EAST.below(), EAST, "default:stone");
  protect(HERE, HERE);

  alice.wield("bucket:bucket_empty");
  for (const NodePos pos : {WEST, HERE}) alice.use(pointing_at(pos));
  EXPECT_EQ(alice.wielded(), "bucket:bucket_empty");

  alice.wield("bucket:bucket_lava");
  for (const NodePos pos : {HERE, EAST.below()}) alice.click(pos);
  EXPECT_EQ(alice.wielded(), "bucket:bucket_lava");
}

}  // namespace
}  // namespace loam
