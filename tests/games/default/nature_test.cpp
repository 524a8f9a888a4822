// Plants, trees, water, lava and snow.
#include "default/base.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

// GROUND is the node right under HERE, so most tests set the soil there and the plant on top. Slow
// changes are driven in two ways: act runs a periodic action at once, for exact results, while
// wait and wait_until let the server reach it by itself. Both change the same map and the same
// state in the base module.
constexpr NodePos GROUND{0, 0, 0}, HERE{0, 1, 0};

class Nature : public Scene {
 protected:
  // Gives the tests the running module, so they can read and change its leaf decay budget and
  // cache and replace its functions.
  base::Base& base() { return module<base::Base>(); }

  size_t count(const char* name) {
    // Only this box is searched, so nodes beyond 8 sideways or above y = 16 are not counted.
    return core().map.find_nodes_in_area({-8, 0, -8}, {8, 16, 8}, core().content.node_set({name})).size();
  }

  /// Runs a slow periodic action on one node, as if its turn had come.
  void act(std::string_view label, NodePos pos, int times = 1) {
    // The interval, the chance and the neighbours asked for are all passed over, leaving only the
    // conditions that the action checks itself. The node is read anew for each run, so a later run
    // sees what an earlier one changed. A label that fits no action runs nothing.
    for (const auto& abm : core().registered_abms())
      for (int run = 0; abm->label == label && run < times; ++run) abm->action(pos, node_at(pos), {});
  }
};

TEST_F(Nature, PapyrusIsDugUpwardUntilProtected) {
  // Five stalks stand at y = 1 to 5, with the one at y = 4 protected. Digging at y = 2 takes that
  // one and y = 3 and then stops, so y = 1, 4 and 5 remain.
  fill(HERE, HERE.above(4), "default:papyrus");
  protect(HERE.above(3), HERE.above(3));
  alice.dig(HERE.above());
  EXPECT_THAT(dropped_items(), ElementsAre("default:papyrus", "default:papyrus"));
  EXPECT_EQ(name_at(HERE), "default:papyrus");
  EXPECT_EQ(count("default:papyrus"), 3);
}

TEST_F(Nature, AToweringPapyrusIsDugOnlyPartOfTheWay) {
  fill(HERE, HERE.above(300), "default:papyrus");
  // One dig takes the stalk and up to 256 above it, which bounds the work of a single action. The
  // next dig takes the 44 that are left.
  alice.dig(HERE);
  EXPECT_EQ(name_at(HERE.above(256)), "air");
  EXPECT_EQ(name_at(HERE.above(257)), "default:papyrus");

  alice.dig(HERE.above(257));
  EXPECT_EQ(name_at(HERE.above(300)), "air");
}

TEST_F(Nature, ADugVineTakesTheRunBelowItAndYieldsOnlyToShears) {
  // Seven vines at y = 1 to 7 get a gap at y = 2. Digging y = 4 also takes y = 3 and ends at the
  // gap, leaving y = 1 and y = 5 to 7.
  fill(HERE, HERE.above(6), "default:vine");
  put(HERE.above(), "air");
  alice.dig(HERE.above(3));
  EXPECT_EQ(count("default:vine"), 4);

  alice.wield("default:shears");
  alice.dig(HERE.above(6));
  EXPECT_EQ(count("default:vine"), 1);
  // Three vines fall to this dig, but only one reaches the inventory. The shears are matched by
  // their start because their text may carry wear.
  EXPECT_THAT(alice.stacks(), ElementsAre(StartsWith("default:shears"), "default:vine"));
  EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(Nature, ShearsCutOneMoreGrassOnTopOfItsDrop) {
  put(GROUND, "default:dirt");
  alice.wield("default:shears");
  // Each dig gives one plant to alice and leaves the normal drop on the ground. The drop of green
  // grass is random, so only that of the dry grass is checked by name.
  for (const char* grass : {"default:grass", "default:dry_grass"}) {
    put(HERE, grass);
    alice.dig(HERE);
  }
  EXPECT_THAT(alice.stacks(), ElementsAre(StartsWith("default:shears"), "default:grass", "default:dry_grass"));
  EXPECT_THAT(dropped_items(), Contains("default:dry_grass"));
  EXPECT_THAT(dropped_items(), SizeIs(2));

  // This also takes the shears out of her slot, so two stacks mean that the dig by hand added
  // nothing.
  alice.wield("");
  put(HERE, "default:dry_grass");
  alice.dig(HERE);
  EXPECT_THAT(alice.stacks(), SizeIs(2));
}

TEST_F(Nature, ColumnsGrowToFourOnTheRightGround) {
  // The water lies at ground level, that many nodes to the east. Papyrus grows at a distance of 3
  // but not 4, while cactus grows without it. A param2 of 4 lays the cactus on its side, and then
  // it does not grow.
  const struct {
    const char *plant, *ground;
    int param2, water_distance;
    size_t height;
  } cases[] = {
      {"default:cactus", "default:sand", 3, 4, 4},    {"default:cactus", "default:sand", 4, 4, 1},
      {"default:cactus", "default:redsand", 0, 4, 1}, {"default:papyrus", "default:dirt", 0, 3, 4},
      {"default:papyrus", "default:dirt", 0, 4, 1},   {"default:papyrus", "default:sand", 0, 3, 1},
  };
  for (const auto& [plant, ground, param2, water_distance, height] : cases) {
    // Clears column, soil and water of the case before, as count would include old stems.
    fill(GROUND, {4, 6, 0}, "air");
    put(GROUND, ground);
    put(GROUND + NodePos{water_distance, 0, 0}, "default:water_source");
    put(HERE, plant, param2);
    // Three runs bring a stem from 1 to 4, so the other two show that it stops there.
    act(contains(plant, "cactus") ? "Cactus grows" : "Papyrus grows", HERE, 5);
    EXPECT_EQ(count(plant), height) << plant << " on " << ground;
  }
}

TEST_F(Nature, WaterCoolsLavaThroughFunctionsThatAModuleMayReplace) {
  // The cobble forms a basin that holds both liquids in place, side by side, so that neither runs
  // off.
  fill({-2, 0, -1}, {2, 1, 1}, "default:cobble");
  put({-1, 1, 0}, "default:water_source");
  put(HERE, "default:lava_source");
  EXPECT_TRUE(wait_until([&] { return name_at(HERE) == "default:obsidian"; }, 20));
  EXPECT_THAT(sounds, Contains("default_cool_lava"));

  put(HERE, "default:lava_flowing", 7);
  act("Flowing lava cools", HERE);
  EXPECT_EQ(name_at(HERE), "default:stone");

  // The action looks the function up when it runs, so a replacement made after loading takes
  // effect on the next lava source.
  base().cool_lava_source = [&](NodePos pos) { put(pos, "default:glass"); };
  put(HERE, "default:lava_source");
  EXPECT_TRUE(wait_until([&] { return name_at(HERE) == "default:glass"; }, 20));
}

TEST_F(Nature, GrassComesWithLightAndDiesUnderCover) {
  // Cover decides both ways: snow turns the spreading grass into snowy dirt, and water keeps it
  // off. Established grass dies under stone or water but lives under leaves, and an unknown node
  // leaves it unchanged.
  const struct {
    const char *action, *ground, *cover, *result;
  } cases[] = {
      {"Grass spreads", "default:dirt", "air", "default:dirt_with_grass"},
      {"Grass spreads", "default:dirt", "default:snow", "default:dirt_with_snow"},
      {"Grass spreads", "default:dirt", "default:water_source", "default:dirt"},
      {"Covered grass dies", "default:dirt_with_dry_grass", "default:stone", "default:dirt"},
      {"Covered grass dies", "default:dirt_with_grass", "default:water_source", "default:dirt"},
      {"Covered grass dies", "default:dirt_with_grass", "default:leaves", "default:dirt_with_grass"},
      {"Covered grass dies", "default:dirt_with_grass", "gone:node", "default:dirt_with_grass"},
  };
  for (const auto& [action, ground, cover, result] : cases) {
    put(GROUND, ground);
    put(HERE, cover);
    act(action, GROUND);
    EXPECT_EQ(name_at(GROUND), result) << ground << " under " << cover;
  }

  // At time 0 it is midnight, so the same dirt under open air now lacks the light that grass
  // needs.
  core().server.set_timeofday(0);
  put(GROUND, "default:dirt");
  put(HERE, "air");
  act("Grass spreads", GROUND);
  EXPECT_EQ(name_at(GROUND), "default:dirt");
}

TEST_F(Nature, AFelledTreeShedsItsLeavesButNotThosePlacedByHand) {
  // The leaves at x = 3 and the apple at y = 4 are three nodes from the trunk and hold on; the
  // leaves at x = -4 are four away and decay. With the two nodes that alice places, which are out
  // of reach of the trunk, four remain.
  put(HERE, "default:tree");
  put({3, 1, 0}, "default:leaves");
  put({0, 4, 0}, "default:apple");
  put({-4, 1, 0}, "default:leaves");
  alice.place("default:leaves", {6, 1, 0});
  alice.place("default:apple", {6, 1, 2});
  wait(60);
  EXPECT_EQ(name_at({-4, 1, 0}), "air");
  EXPECT_EQ(count("group:leafdecay"), 4);

  put(HERE, "air");
  EXPECT_TRUE(wait_until([&] { return name_at({0, 4, 0}) == "air"; }, 120));
  EXPECT_THAT(dropped_items(), Contains("default:apple"));
  wait(60);
  EXPECT_EQ(name_at({3, 1, 0}), "air");
  EXPECT_EQ(count("group:leafdecay"), 2);
}

TEST_F(Nature, TrunkSearchesAreBudgetedAndCachedUntilTheLeafIsUnloaded) {
  // A reference into the module, so assigning to it changes the budget that the decay action
  // really uses.
  int& budget = base().leafdecay_trunk_find_allow_accumulator;
  put(GROUND, "default:tree");
  put(HERE, "default:leaves");
  step(2);
  EXPECT_LE(budget, 250);

  base().leafdecay_trunk_cache.clear();
  // The first run searches for a trunk and pays 1; the next two find it in the cache and pay
  // nothing, so 1 is left.
  budget = 2;
  act("Leaves decay", HERE, 3);
  EXPECT_EQ(budget, 1);

  put({8, 1, 0}, "default:leaves");
  // Without budget no search is made, and a leaf that was not checked must stay, even with no
  // trunk in reach.
  budget = 0;
  act("Leaves decay", {8, 1, 0});
  EXPECT_EQ(name_at({8, 1, 0}), "default:leaves");

  wait(35);
  EXPECT_THAT(base().leafdecay_trunk_cache, SizeIs(1));
  // Moving alice far away lets the area unload, after which the entry for its leaf has to go, or
  // the cache would keep growing as players travel.
  alice.move({1000, 0, 0});
  EXPECT_TRUE(wait_until([&] { return base().leafdecay_trunk_cache.empty(); }, 70));
}

TEST_F(Nature, EachSaplingGrowsItsOwnTreeAroundWhatIsBuilt) {
  const struct {
    const char *sapling, *trunk, *leaves;
  } species[] = {
      {"default:sapling", "default:tree", "default:leaves"},
      {"default:junglesapling", "default:jungletree", "default:jungleleaves"},
      {"default:pine_sapling", "default:pine_tree", "default:pine_needles"},
      {"default:acacia_sapling", "default:acacia_tree", "default:acacia_leaves"},
  };
  put(GROUND, "default:dirt");
  for (const auto& [sapling, trunk, leaves] : species) {
    fill({-3, 1, -3}, {3, 14, 3}, "air");
    // A glass column stands right beside the trunk. All 14 nodes must survive, so the tree has to
    // leave out whatever would fall on them.
    fill({1, 1, 0}, {1, 14, 0}, "default:glass");
    put(HERE, sapling);
    act("Saplings grow", HERE);

    EXPECT_EQ(name_at(HERE), trunk);
    EXPECT_EQ(count("default:glass"), 14);
    const auto crown = core().map.find_nodes_in_area({-8, 0, -8}, {8, 16, 8}, core().content.node_set({leaves}));
    EXPECT_GT(crown.size(), 20) << sapling;
    // Leaves further than 3 from a trunk would decay soon after growing, so the whole crown must
    // keep within that distance.
    for (const NodePos leaf : crown)
      EXPECT_TRUE(core().map.find_node_near(leaf, 3, core().content.node_set({trunk}))) << sapling;
  }
}

TEST_F(Nature, ASaplingNeedsSoilAndLight) {
  put(GROUND, "default:sand");
  put(HERE, "default:sapling");
  act("Saplings grow", HERE);
  // Each attempt lacks just one thing: first there is light but sand below, then dirt but no
  // light.
  put(GROUND, "default:dirt");
  core().server.set_timeofday(0);
  act("Saplings grow", HERE);
  EXPECT_EQ(name_at(HERE), "default:sapling");
}

TEST_F(Nature, ASpongeSoaksUpUnprotectedWaterWithinThreeNodes) {
  fill({1, 1, 0}, {4, 1, 0}, "default:water_source");
  put({-1, 1, 0}, "default:river_water_source");
  protect({2, 1, 0}, {2, 1, 0});
  alice.place("default:sponge 2", HERE);

  EXPECT_EQ(name_at(HERE), "default:sponge_wet");
  EXPECT_EQ(alice.wielded(), "default:sponge");
  Names row;
  // In order: river water is not soaked up, x = 1 is, x = 2 is protected, x = 3 is the furthest
  // reached, and x = 4 lies beyond.
  for (const int x : {-1, 1, 2, 3, 4}) row.push_back(name_at({x, 1, 0}));
  EXPECT_THAT(row,
              ElementsAre("default:river_water_source", "air", "default:water_source", "air", "default:water_source"));
}

TEST_F(Nature, ASpongeStaysDryAwayFromWaterAndNeverErasesANode) {
  // The water is within three nodes but does not touch the sponge, and without contact nothing is
  // soaked up.
  put({2, 1, 0}, "default:water_source");
  alice.place("default:sponge", HERE);
  EXPECT_EQ(name_at(HERE), "default:sponge");
  EXPECT_EQ(count("default:water_source"), 1);

  // With the place already taken, the chest must stay and the sponge must not be used up.
  put(HERE, "default:chest");
  alice.place("default:sponge", HERE);
  EXPECT_EQ(name_at(HERE), "default:chest");
  EXPECT_EQ(alice.wielded(), "default:sponge");
}

TEST_F(Nature, SnowWhitensGrassButNotBareDirt) {
  for (const auto& [ground, result] :
       {std::pair{"default:dirt_with_grass", "default:dirt_with_snow"}, {"default:dirt", "default:dirt"}}) {
    put(GROUND, ground);
    put(HERE, "default:snow");
    EXPECT_EQ(name_at(GROUND), result);
  }
}

TEST_F(Nature, ASnowballFliesUntilItMeetsANode) {
  fill({0, 0, -2}, {0, 3, 0}, "default:stone");
  // Facing 0, 0 is level and along z, so the whole speed of 19 goes into z. The -9 pulls the ball
  // down and the -3 slows it.
  alice.client().face(0, 0);
  alice.wield("default:snow 2");
  alice.use();
  EXPECT_EQ(alice.wielded(), "default:snow");
  ASSERT_THAT(entities("default:snowball_entity"), SizeIs(1));
  EXPECT_EQ(entities("default:snowball_entity")[0]->get_velocity(), Vec3({0, 0, 19}));
  EXPECT_EQ(entities("default:snowball_entity")[0]->get_acceleration(), Vec3({0, -9, -3}));
  step(3);
  EXPECT_THAT(entities("default:snowball_entity"), SizeIs(1));
  step(6);
  EXPECT_THAT(entities("default:snowball_entity"), IsEmpty());

  // The entity cannot be created out here, and the snowball must then not be taken from the stack.
  alice.move({40000, 0, 0});
  alice.use();
  EXPECT_EQ(alice.wielded(), "default:snow") << "no snowball can exist beyond the map";
}

}  // namespace
}  // namespace loam
