/*
 * Takes wheat from tilled soil to bread and checks what holds it up: water, light, protection, a
 * covered plot or unloaded land. Waiting is done in simulated seconds, with a limit rather than an
 * exact moment, as growth does not come at a fixed time. The last two tests register crops and
 * hoes from a module of their own, which must be set before the restart that loads it.
 */
#include "farming/farming.h"

#include "builtin/game/node_drops.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

constexpr NodePos PLOT{0, 0, 0}, CROP{0, 1, 0};

class Farms : public Scene {
 protected:
  /// Walled in, so that it stays where it is.
  void dig_well(NodePos pos) {
    // The box takes in pos itself, so the stone has to come before the water. For {3, 0, 0} it
    // spans x from 2 to 4 and y from -1 to 0, which leaves the top open.
    fill(pos - NodePos{1, 1, 1}, pos + NodePos{1, 0, 1}, "default:stone");
    put(pos, "default:water_source");
  }
  bool becomes(NodePos pos, std::string_view name, double seconds) {
    return wait_until([&] { return name_at(pos) == name; }, seconds);
  }
};

TEST_F(Farms, ASeedOnWateredSoilRipensAcrossARestartAndEndsAsBread) {
  put(PLOT, "default:dirt_with_grass");
  dig_well({3, 0, 0});
  alice.wield(alice.crafts({{"default:wood", "default:wood"}, {"", "default:stick"}, {"", "default:stick"}}));
  alice.use(pointing_at(PLOT));
  alice.place("farming:seed_wheat 2", CROP);
  // One of the two seeds was spent on sowing.
  EXPECT_EQ(alice.wielded(), "farming:seed_wheat");

  ASSERT_TRUE(becomes(CROP, "farming:wheat_3", 1500));
  EXPECT_EQ(name_at(PLOT), "farming:soil_wet");
  // The restart falls in the middle of growth, so the plant ripens only if its timer is kept or
  // set again.
  restart();
  ASSERT_TRUE(becomes(CROP, "farming:wheat_8", 1500));
  // The last stage has nothing to grow into and must not keep a timer running.
  EXPECT_FALSE(core().map.get_node_timer(CROP));
  alice.dig(CROP);
  EXPECT_THAT(dropped_items(), testing::IsSupersetOf({"farming:wheat", "farming:seed_wheat"}));
  EXPECT_EQ(alice.crafts({Names(3, "farming:wheat")}), "farming:flour");
  EXPECT_EQ(core().content.get_cooking_result(core().stack("farming:flour"))->output.name(), "farming:bread");
}

TEST_F(Farms, AWoodenHoeBreaksOnItsThirtiethTillButNeverWearsForACreativePlayer) {
  alice.wield("farming:hoe_wood");
  for (int till = 1; till <= 30; ++till) {
    // Checked before each till, so the hoe must still be there for the thirtieth and be gone only
    // after it.
    ASSERT_NE(alice.wielded(), "") << till;
    // Tilling changes the node, so each round needs fresh dirt.
    put(PLOT, "default:dirt");
    alice.use(pointing_at(PLOT));
  }
  EXPECT_EQ(alice.wielded(), "");
  EXPECT_EQ(sounds.back(), "default_tool_breaks");

  alice.grant("creative");
  alice.wield("farming:hoe_wood");
  put(PLOT, "default:dirt");
  alice.use(pointing_at(PLOT));
  EXPECT_EQ(name_at(PLOT), "farming:soil");
  EXPECT_EQ(alice.wielded(), "farming:hoe_wood");
}

TEST_F(Farms, RefusedTillingAndSowingCostNothing) {
  put({0, 0, 0}, "default:dirt_with_snow");
  fill({1, 0, 0}, {2, 0, 0}, "default:dirt");
  put({1, 1, 0}, "default:torch", 1);
  protect({2, 1, 0}, {2, 1, 0});
  alice.wield("farming:hoe_steel");
  // Snowy dirt, a torch above and protection above each refuse the hoe. Wear would show as a count
  // and a number after the item's name, so the bare name proves that none was added.
  for (int x = 0; x <= 2; ++x) alice.use(pointing_at(NodePos{x, 0, 0}));
  EXPECT_EQ(alice.wielded(), "farming:hoe_steel");

  fill({1, 0, 0}, {3, 0, 0}, "farming:soil");
  alice.wield("farming:seed_wheat");
  // Now x = 0 fails for want of soil, x = 1 for the torch and x = 2 for protection. The soil at x
  // = 3 is free above, but is clicked with another direction.
  for (int x = 0; x <= 2; ++x) alice.click({x, 0, 0});
  alice.click({3, 0, 0}, {1, 0, 0});
  EXPECT_EQ(alice.wielded(), "farming:seed_wheat");
}

TEST_F(Farms, ASeedSproutsAnywhereButAStageWaitsForWaterAndLight) {
  put(PLOT, "farming:soil");
  core().server.set_timeofday(0);
  alice.place("farming:seed_wheat", CROP);
  // It is midnight and no water is near, so sprouting needs neither.
  ASSERT_TRUE(becomes(CROP, "farming:wheat_1", 287));
  EXPECT_EQ(node_at(CROP).param2, 3);

  // Each wait lacks one need: first there is light without water, then water without light. Only
  // with both does the next stage come.
  core().server.set_timeofday(0.5);
  EXPECT_FALSE(becomes(CROP, "farming:wheat_2", 400));
  core().server.set_timeofday(0);
  dig_well({3, 0, 0});
  EXPECT_FALSE(becomes(CROP, "farming:wheat_2", 400));
  core().server.set_timeofday(0.5);
  EXPECT_TRUE(becomes(CROP, "farming:wheat_2", 81));
}

TEST_F(Farms, AStageGrowsAtLight13And14ButNotAt12) {
  // A tunnel open to the noon sky at x = 0: its light falls by 1 a node, from 14 at the mouth.
  fill({1, 0, -1}, {4, 2, 1}, "default:stone");
  fill({1, 0, 0}, {3, 0, 0}, "farming:soil_wet");
  fill({1, 1, 0}, {3, 1, 0}, "air");
  dig_well({2, -2, 0});
  for (int x = 1; x <= 3; ++x) {
    alice.place("farming:seed_wheat", {x, 1, 0});
    // Light is 14, 13 and 12 at x = 1, 2 and 3, so the limit lies between the last two.
    ASSERT_EQ(core().map.get_node_light({x, 1, 0}), 15 - x);
  }
  const auto stage = [&](int x) { return name_at({x, 1, 0}); };
  const auto sprouted = [&] {
    return std::ranges::none_of(std::array{1, 2, 3}, [&](int x) { return stage(x) == "farming:seed_wheat"; });
  };
  // Seeds sprout at different times, so the growing time is counted from when the last one is up.
  ASSERT_TRUE(wait_until(sprouted, 287));

  wait(287);
  // A plant that sprouted early may be several stages on, so this asks only that it has left the
  // first.
  EXPECT_NE(stage(1), "farming:wheat_1");
  EXPECT_NE(stage(2), "farming:wheat_1");
  EXPECT_EQ(stage(3), "farming:wheat_1");
}

TEST_F(Farms, SoilDriesOutOrIsCrushedButNotBesideUnloadedLand) {
  // The well at x = 8 is 3 nodes from the covered plot but 8 from PLOT. So PLOT dries in two
  // stages, while the covered one turns to dirt because of the stone on it.
  const NodePos covered{5, 0, 0}, at_the_edge{30, 0, 0};
  for (const NodePos pos : {PLOT, covered, at_the_edge}) put(pos, "farming:soil_wet");
  dig_well({8, 0, 0});
  put(covered.above(), "default:stone");
  EXPECT_TRUE(becomes(PLOT, "farming:soil", 600));
  EXPECT_TRUE(becomes(PLOT, "default:dirt", 600));
  wait(300);
  EXPECT_EQ(name_at(covered), "default:dirt");
  EXPECT_EQ(name_at(at_the_edge), "farming:soil_wet");
}

TEST_F(Farms, AnotherModulesCropGetsItsNodesAndItsOldPlantsATimer) {
  put(PLOT, "farming:soil");
  // Put down directly, before any module has registered the crop, so this stands for a plant from
  // an earlier run without a timer.
  put(CROP, "garden:seed_bean", 1);
  test_module = [](Core& core) {
    auto& farming = *core.find_module<farming::Farming>();
    EXPECT_FALSE(farming.register_plant("garden:weed", {}));
    // The seed's name comes from the crop's: garden:bean gives garden:seed_bean. The description
    // "Bean" checked below is derived in the same way.
    EXPECT_EQ(farming.register_plant("garden:bean", {.steps = 1, .fertility = {"grassland"}})->seed,
              "garden:seed_bean");
  };
  restart();
  ASSERT_TRUE(becomes(CROP, "garden:bean_1", 82));
  EXPECT_THAT(get_node_drops(core(), node_at(CROP)), Contains("garden:bean"));
  EXPECT_EQ(core().registered_items().find("garden:bean")->description, "Bean");
}

TEST_F(Farms, AnotherModulesHoesComeFromTheirRecipeOrTheirMaterial) {
  test_module = [](Core& core) {
    auto& farming = *core.find_module<farming::Farming>();
    farming.register_hoe("garden:hoe_bone", {.recipe = {{"default:bone"}}});
    // The leading colon does not become part of the name, as the crafted hoe shows. With a
    // material instead of a recipe, the hoe gets the usual shape of two pieces over two sticks.
    farming.register_hoe(":garden:hoe_flint", {.max_uses = 3, .material = "default:flint"});
    // With neither a recipe nor a material there is no way to make the hoe, and loading must fail.
    EXPECT_THROW(farming.register_hoe("garden:hoe_glass", {.max_uses = 1}), LoadError);
  };
  restart();
  EXPECT_EQ(alice.crafts({{"default:bone"}}), "garden:hoe_bone");
  alice.wield(alice.crafts({{"default:flint", "default:flint"}, {"", "default:stick"}, {"", "default:stick"}}));
  put(PLOT, "default:dirt");
  alice.use(pointing_at(PLOT));
  EXPECT_EQ(name_at(PLOT), "farming:soil");
  // Three uses make the wear of one till 65535 / (3 - 1), rounded down to 32767. Two tills reach
  // 65534, and the third goes past the limit.
  EXPECT_EQ(alice.wielded(), "garden:hoe_flint 1 32767");
}

}  // namespace
}  // namespace loam
