/*
 * Drives carts over rails in a simulated world, from placing, pushing and riding to cargo,
 * restarts, crashes and failing disks. The module keeps a record of a cart apart from the entity
 * that players see, and the record travels on while no entity is loaded; tests read whichever of
 * the two matters. The cargo helpers address the hold of cart 1, the first one placed. Tests that
 * prepare a file, a setting or a hook do so before they first use the world, because loading reads
 * them.
 */
#include "railcart/railcart.h"

#include <filesystem>

#include "engine/headless/storage/storage.h"
#include "engine/headless/world.h"
#include "tests/fixture/failing_disk.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

class Railways : public Scene {
 protected:
  void lay(NodePos from, NodePos to) { fill(from, to, "rails:rail"); }
  Object& place_cart(NodePos pos) {
    alice.grant("carts");
    alice.wield("railcart:cart");
    alice.click(pos);
    step();
    // The newest entity is taken for the new cart, so the click before must have succeeded.
    return *entities(railcart::CART_ENTITY).back();
  }
  void push_east(Object& cart) {
    // Alice stands two nodes to the west, and the cart runs away from whoever punches it.
    alice.move(cart.get_pos() - Vec3{2, 0, 0});
    alice.punch(cart);
  }
  void pick_up(Object& cart) {
    alice.client().hold({.sneak = true});
    alice.punch(cart);
  }
  void load_cargo(std::string_view item) {
    alice.wield(item);
    // A put moves a single item: with ten apples in hand, one goes into the hold and nine stay.
    alice.client().put({InventoryLocation::of_player("alice"), "main", 0},
                       {InventoryLocation::detached("railcart_1"), "main", 3}, {});
  }
  const auto& records() { return module<railcart::Railcart>().allcarts; }
  Names cargo() { return stacks_in(core().inventories.detached("railcart_1")); }
};

TEST_F(Railways, APushedCartTakesACurveAndASlopeWithItsDriver) {
  lay({0, 0, 0}, {5, 0, 0});
  lay({5, 0, 1}, {5, 0, 3});
  lay({5, 1, 4}, {5, 1, 7});
  Object& cart = place_cart({0, 0, 0});
  alice.click(cart);
  // This yaw looks along +x, the way the rails run; a driver's punch sends the cart where the
  // driver looks.
  alice.client().face(-PI / 2, 0);
  alice.punch(cart);
  wait(5);
  EXPECT_EQ(alice->get_pos(), (Vec3{5, 1, 7}));
  EXPECT_EQ(cart.get_velocity(), Vec3{});
}

TEST_F(Railways, ADriverGoesOnThoughLookingALittleAsideAndBrakesByLookingDown) {
  lay({-3, 0, 0}, {12, 0, 0});
  Object& cart = place_cart({0, 0, 0});
  alice.click(cart);
  // A tenth of a radian is about 6 degrees off the line of the track.
  alice.client().face(-PI / 2 + 0.1, 0);
  alice.punch(cart);
  wait(1);
  EXPECT_GT(cart.get_pos().x, 4);
  alice.client().face(-PI / 2, -85 * PI / 180);
  alice.punch(cart);
  wait(2);
  // Braking ends exactly on a node, well before the rails do at x 12.
  EXPECT_EQ(cart.get_pos(), (Vec3{5, 0, 0}));
  EXPECT_EQ(cart.get_velocity(), Vec3{});
}

TEST_F(Railways, ACartTakesTheWaysThatARailsMetadataNames) {
  lay({0, 0, 0}, {6, 0, 0});
  lay({3, 0, 1}, {3, 0, 3});
  // The rails also go on ahead to x 6, but L comes before F, so an eastbound cart turns left,
  // towards +z.
  meta_at({3, 0, 0}).set_string("rotations", "LRF");
  lay({0, 0, 10}, {1, 0, 10});
  lay({3, 0, 10}, {6, 0, 10});
  meta_at({1, 0, 10}).set_string("contype", "section");
  // There is no rail at x 2; the cart crosses the gap only because this junction names the rail at
  // x 3.
  meta_at({1, 0, 10}).set_string("junctions", "return {{x = 3, y = 0, z = 10}}");
  Object &turning = place_cart({0, 0, 0}), &leaping = place_cart({0, 0, 10});
  push_east(turning);
  push_east(leaping);
  wait(3);
  EXPECT_EQ(turning.get_pos(), (Vec3{3, 0, 3}));
  EXPECT_EQ(leaping.get_pos(), (Vec3{6, 0, 10}));
}

TEST_F(Railways, ACartStopsShortOfAStandingOneAndWhereARailHasGone) {
  lay({0, 0, 0}, {12, 0, 0});
  Object &behind = place_cart({0, 0, 0}), &ahead = place_cart({5, 0, 0});
  push_east(behind);
  wait(3);
  EXPECT_EQ(behind.get_pos(), (Vec3{4, 0, 0}));
  alice.dig({9, 0, 0});
  push_east(ahead);
  wait(3);
  EXPECT_EQ(ahead.get_pos(), (Vec3{8, 0, 0}));
}

TEST_F(Railways, ACartRollsOnThroughUnloadedLandAndKeepsItsCargoOverARestart) {
  lay({0, 0, 0}, {150, 0, 0});
  place_cart({0, 0, 0});
  load_cargo("default:apple 10");
  restart();
  // Entities of saved carts come back a little after the start, so the old reference is useless
  // and a new one is looked up after this wait.
  wait(5.1);
  push_east(*entities(railcart::CART_ENTITY).at(0));
  wait(1);
  // From here on the cart's surroundings unload, and the record alone has to carry it along,
  // through a second restart as well.
  alice.move({-100, 0, 0});
  wait(20);
  restart();
  wait(60);
  EXPECT_EQ(records().at(1).pos, (Vec3{150, 0, 0}));
  EXPECT_THAT(cargo(), ElementsAre("default:apple"));

  alice.move({140, 0, 0});
  wait(5.1);
  // One entity, not two: the cart must not return both from its record and from the saved land.
  EXPECT_THAT(entities(railcart::CART_ENTITY), SizeIs(1));
}

TEST_F(Railways, PlacingNeedsThePrivilegeARailAndRoom) {
  lay({0, 0, 0}, {0, 0, 0});
  put({1, 0, 0}, "default:stone");
  alice.wield("railcart:cart 3");
  alice.click({0, 0, 0});
  EXPECT_THAT(alice.heard(), Contains("Requires carts privilege"));
  alice.grant("carts");
  // Stone is refused, the rail takes a cart, and the same rail is then occupied, so 3 - 1 leaves
  // two.
  for (const int x : {1, 0, 0}) alice.click({x, 0, 0});
  EXPECT_EQ(alice.wielded(), "railcart:cart 2");
}

TEST_F(Railways, OnlyAnEmptyCartIsPickedUpAndNothingIsLostByIt) {
  lay({0, 0, 0}, {0, 0, 0});
  Object& cart = place_cart({0, 0, 0});
  load_cargo("default:apple");
  pick_up(cart);
  EXPECT_THAT(records(), SizeIs(1));

  core().inventories.detached("railcart_1").clear("main");
  // That is 2304 dirt, meant to leave no free slot, so the cart has to fall to the ground.
  alice->get_inventory().add_item("main", concat("default:dirt ", 36 * 64));
  pick_up(cart);
  EXPECT_THAT(dropped_items(), ElementsAre("railcart:cart"));
  // The hold of a cart that is gone must not swallow items.
  load_cargo("default:apple");
  EXPECT_THAT(cargo(), IsEmpty());
}

TEST_F(Railways, InCreativeModeACartCostsNothingAndOnlyTheFirstPickUpGivesOne) {
  set("creative_mode", "true");
  lay({0, 0, 0}, {2, 0, 0});
  Object& first = place_cart({0, 0, 0});
  Object& second = place_cart({2, 0, 0});
  EXPECT_EQ(alice.wielded(), "railcart:cart");
  pick_up(first);
  // Whether or not she holds a cart when she picks one up, alice ends with exactly one.
  EXPECT_THAT(alice.stacks(), ElementsAre("railcart:cart"));
  alice.wield("");
  pick_up(second);
  EXPECT_THAT(alice.stacks(), ElementsAre("railcart:cart"));
  EXPECT_THAT(records(), IsEmpty());
}

TEST_F(Railways, ASneakingRightClickOpensTheCargoInsteadOfBoarding) {
  lay({0, 0, 0}, {0, 0, 0});
  Object& cart = place_cart({0, 0, 0});
  alice.client().hold({.sneak = true});
  alice.click(cart);
  EXPECT_FALSE(alice->get_attach());
  const auto& base = module<base::Base>();
  ASSERT_THAT(forms, Not(IsEmpty()));
  EXPECT_EQ(forms.back().name, "inventory");
  // The hold's 8 by 4 slots sit above the player's first row of eight; the second player list
  // starts at index 8 to show the remaining 24.
  EXPECT_EQ(forms.back().text, concat("size[8,9]", base.gui_bg, base.gui_bg_img, base.gui_slots,
                                      "list[detached:railcart_1;main;0,0.3;8,4;]list[current_player;main;0,4.85;8,1;]"
                                      "list[current_player;main;0,6.08;8,3;8]listring[detached:railcart_1;main]"
                                      "listring[current_player;main]"));
}

TEST_F(Railways, ACartIsFreeAgainWhenItsDriverLeaves) {
  lay({0, 0, 0}, {0, 0, 0});
  Object& cart = place_cart({0, 0, 0});
  bob.click(cart);
  alice.click(cart);
  EXPECT_FALSE(alice->get_attach());
  bob.leave();
  alice.click(cart);
  EXPECT_EQ(alice->get_attach(), &cart);
}

TEST_F(Railways, AHookMayRemoveTheCartWhoseEntityIsBeingSpawned) {
  write("railcart.txt", R"(return {{id = 1, name = "test:ghost", pos = {x = 0, y = 0, z = 0}}})");
  // The hook runs while the cart's entity is being activated and deletes the record behind it, so
  // the spawning code must not go on using that record.
  test_module = [](Core& core) {
    auto& carts = *core.find_module<railcart::Railcart>();
    carts.register_entity("test:ghost", {.on_activate = [&carts](auto&&...) { carts.remove_cart(1); }});
  };
  alice.move({0, 1, 0});
  // Loading alone keeps the record; the entity is spawned, and the hook called, in the step that
  // follows.
  ASSERT_THAT(records(), SizeIs(1));
  step();
  EXPECT_THAT(records(), IsEmpty());
  EXPECT_THAT(entities("test:ghost"), IsEmpty());
}

TEST_F(Railways, CargoIsSavedWithTheWorldSoThatACrashDoublesAndLosesNothing) {
  lay({0, 0, 0}, {0, 0, 0});
  place_cart({0, 0, 0});
  EXPECT_EQ(read("railcart.txt"), std::nullopt);
  load_cargo("default:diamond 10");
  world().checkpoint();
  EXPECT_THAT(*read("railcart.txt"), HasSubstr("default:diamond"));

  // Neither reaches the file before the players' inventories do, nor does a save that another module asks for.
  const InventoryLocation hold = InventoryLocation::detached("railcart_1");
  alice.client().put({hold, "main", 3}, {InventoryLocation::of_player("alice"), "main", 1}, {});
  for (const int slot : {4, 5})
    alice.client().put({InventoryLocation::of_player("alice"), "main", 0}, {hold, "main", slot}, {});
  module<railcart::Railcart>().save();
  crash();
  // Before the crash the split was eight and two. Both sides return to the same checkpoint, nine
  // and one, so the total is still ten.
  EXPECT_THAT(cargo(), ElementsAre("default:diamond"));
  EXPECT_THAT(alice.stacks(), ElementsAre("default:diamond 9"));
}

TEST_F(Railways, AFileWrittenWithCarriageReturnsReadsTheSame) {
  write("railcart.txt", "return {\r\n  {id = 1, pos = {x = 150, y = 0, z = 0}, inv = {\"default:apple\"}},\r\n}\r\n");
  EXPECT_EQ(records().at(1).pos, (Vec3{150, 0, 0}));
  EXPECT_THAT(cargo(), ElementsAre("default:apple"));
}

TEST_F(Railways, ADamagedFileIsSetAsideAtTheFirstSaveAndAFailedWriteIsLogged) {
  raises_on_save = false;
  write("railcart.txt", "return {{id = 1");
  // The new file cannot be written at all, yet the damaged text must survive under its other name.
  const FailingFiles full("railcart.txt.tmp", std::errc::no_space_on_device);
  // The first save falls between 9 and 11 seconds after the start; until then the damaged file
  // keeps its place.
  wait(9);
  EXPECT_EQ(read("railcart.txt"), "return {{id = 1");
  wait(2);
  EXPECT_EQ(read("railcart.txt.bad"), "return {{id = 1");
  EXPECT_THAT(log,
              Contains(testing::AllOf(StartsWith("error: "), HasSubstr("railcart.txt is damaged; the world starts"))));
  EXPECT_THAT(log, Contains(testing::AllOf(StartsWith("warning: "), HasSubstr("railcart.txt.bad"))));
  EXPECT_THAT(log, Contains(HasSubstr("railcart.txt cannot be written")));
}

TEST_F(Railways, ADamagedFileGoesAsideOnlyWithASaveThatReplacesItWhollyAndAnyOtherSaveFails) {
  const std::string damaged = "return {{id = 1";
  write("railcart.txt", damaged);
  const auto is_left_alone = [&] {
    return read("railcart.txt") == damaged && !read("railcart.txt.bad") && !read("railcart.txt.bad.2");
  };
  // The throw comes when the carts have been read and the damage is known, but a world that fails
  // to start must not touch the file.
  test_module = [](Core&) { throw LoadError("refused after the carts are read"); };
  EXPECT_THAT(error_of([&] { start(); }), HasSubstr("refused after the carts are read"));
  EXPECT_TRUE(is_left_alone());

  test_module = nullptr;
  lay({0, 0, 0}, {0, 0, 0});
  place_cart({0, 0, 0});
  EXPECT_TRUE(is_left_alone());
  // No name can be looked up for the copy; then it cannot be written, and waits for the next save.
  for (const FileCall failing : {FileCall::stat, FileCall::open}) {
    set_file_fault([failing](FileCall call, const std::string& path) {
      // Matching part of the path also catches numbered copies such as railcart.txt.bad.2.
      const bool fails = call == failing && contains(path, "railcart.txt.bad");
      return fails ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    const std::string error = error_of([&] { world().checkpoint(); });
    if (failing == FileCall::stat) {
      EXPECT_THAT(error, testing::AllOf(HasSubstr("railcart.txt is left out"), HasSubstr("Input/output error")));
    }
    EXPECT_TRUE(is_left_alone()) << error;
  }

  set_file_fault(nullptr);
  // With the disk working again, one save both keeps the damaged text and writes the cart placed
  // above.
  world().checkpoint();
  EXPECT_EQ(read("railcart.txt.bad"), damaged);
  restart();
  EXPECT_EQ(records().size(), 1U);
  world().checkpoint();
  // The file is sound by now, so another save has nothing to set aside.
  EXPECT_FALSE(read("railcart.txt.bad.2"));
}

}  // namespace
}  // namespace loam
