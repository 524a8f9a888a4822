/*
 * Sets, stores, lights and searches nodes through the calls of the map, and checks what they give
 * at the limits of the loaded space and of the map itself. The suites are aliases of MapScene, so
 * they share its few nodes, and a test that needs more fills more_content before the world starts
 * or restarts. What is loaded follows Alice: around the origin it ends at x = 31, and x = 32 reads
 * as "ignore". Moving her away and waiting unloads blocks, while restart() shows what was really
 * stored.
 */
#include <climits>
#include <cmath>

#include "tests/engine/map/map_scene.h"

namespace loam {
namespace {

using MapNodes = MapScene;

TEST_F(MapNodes, SettingRunsTheHooksAndClearsWhatSwappingKeeps) {
  Names calls;
  more_content = [&](Core& core) {
    core.register_node("test:box", {
                                       .on_construct = [&](NodePos) { calls.push_back("construct"); },
                                       .on_destruct =
                                           [&](NodePos pos) {
                                             // Reads the metadata from inside the hook, which
                                             // proves that it is cleared only after the old node's
                                             // on_destruct has run.
                                             calls.push_back("destruct " + meta_at(pos).get_string("owner"));
                                             // Removing the node from within its own destructor
                                             // must not run the hook a second time, nor keep the
                                             // new node from being placed.
                                             map().remove_node(pos);
                                           },
                                   });
  };
  put({}, "test:stone");
  meta_at({}).set_string("owner", "alice");
  map().start_node_timer({}, {5});

  // Swapping runs no hook and keeps timer and metadata, so "alice" is still there when set_node
  // destructs the box.
  map().swap_node({}, "test:box");
  EXPECT_TRUE(map().get_node_timer({}));
  map().set_node({}, "test:box");

  EXPECT_THAT(calls, ElementsAre("destruct alice", "construct"));
  EXPECT_EQ(name_at({}), "test:box");
  EXPECT_EQ(meta_at({}).get_string("owner"), "");
  EXPECT_FALSE(map().get_node_timer({}));
}

TEST_F(MapNodes, UnloadedSpaceDiffersFromSpaceBeyondTheEdge) {
  EXPECT_EQ(name_at({500, 0, 0}), "ignore");
  // Nothing is known of an unloaded node, so the result is empty. Beyond the edge the answer is
  // known, and the loop below gets a real node named "ignore".
  EXPECT_FALSE(map().get_node_or_nil({500, 0, 0}));
  EXPECT_FALSE(map().get_node_light({500, 0, 0}));
  EXPECT_FALSE(map().set_node({500, 0, 0}, "test:stone"));

  alice.move({MAP_LIMIT, -MAP_LIMIT, 0});
  step();
  EXPECT_TRUE(map().set_node({MAP_LIMIT, -MAP_LIMIT, 0}, "test:plant"));
  // The plant lets light in but does not pass sunlight on, so it gets 15 - 1 from the sunlit nodes
  // beside it.
  EXPECT_EQ(map().get_node_light({MAP_LIMIT, -MAP_LIMIT, 0}), 14);
  // One position is a single node outside, the other sits at the ends of int, where adding or
  // negating a coordinate would overflow.
  for (const NodePos outside : {NodePos{MAP_LIMIT + 1, -MAP_LIMIT, 0}, {INT_MIN, INT_MAX, INT_MIN}}) {
    EXPECT_EQ(map().get_node_or_nil(outside).value().name(), "ignore");
    EXPECT_FALSE(map().set_node(outside, "test:stone"));
    EXPECT_FALSE(map().edit_metadata(outside));
    EXPECT_FALSE(map().find_path(outside, {}, {INT_MAX, INT_MAX, INT_MAX}));
  }

  // Standing just beyond the edge, within reach of the blocks inside it.
  alice.move({MAP_LIMIT + 20, 0, 0});
  step();
  EXPECT_FALSE(map().get_node_or_nil({MAP_LIMIT, 0, 0}));
}

TEST_F(MapNodes, ABlockStaysForThirtySecondsAndItsMetadataLonger) {
  put({}, "test:stone");
  meta_at({}).set_int("junctions", 3);
  alice.move({1000, 0, 0});
  wait(29);
  EXPECT_EQ(name_at({}), "test:stone");
  wait(2);

  // Reading and writing metadata works on the stored block without loading it: the node itself
  // still reads as "ignore" afterwards.
  EXPECT_EQ(meta_at({}).get_int("junctions"), 3);
  meta_at({}).set_int("junctions", 4);
  EXPECT_EQ(name_at({}), "ignore");
  restart();
  EXPECT_EQ(meta_at({}).get_int("junctions"), 4);
}

TEST_F(MapNodes, ATimerAndAnInventorySurviveUnloadingAndARestart) {
  std::vector<double> rings;
  more_content = [&](Core& core) {
    core.register_node("test:clock", {.on_timer = [&](NodePos, double elapsed) {
                         // Returning true starts the timer again. The first ring returns 1 < 2,
                         // the second 2 < 2, so there is no third.
                         rings.push_back(elapsed);
                         return rings.size() < 2;
                       }});
  };
  put({-1, 2, 3}, "test:clock", 5);
  inventory_at({-1, 2, 3}).set_size("main", 4);
  // 70 does not fit one stack of 64 and is split into 64 and 6.
  inventory_at({-1, 2, 3}).add_item("main", "test:stone 70");
  map().start_node_timer({-1, 2, 3}, {10});
  wait(4);

  unload_and_return();
  restart();

  EXPECT_EQ(node_at({-1, 2, 3}).param2, 5);
  EXPECT_THAT(stacks_at({-1, 2, 3}), ElementsAre("test:stone 64", "test:stone 6"));
  // 4 + 5.5 = 9.5 seconds have run while the block was active, just short of 10. The time spent
  // unloaded must not count.
  wait(5.5);
  EXPECT_THAT(rings, IsEmpty());
  // Brings the total to 34.5 seconds. Rings fall due at 10 and 20, and one at 30 would show up
  // here if the timer had not stopped.
  wait(25);
  EXPECT_THAT(rings, ElementsAre(testing::DoubleNear(10, 0.01), testing::DoubleNear(10, 0.01)));
}

TEST_F(MapNodes, StoredNamesFollowAliasesAndOutliveTheirModule) {
  more_content = [](Core& core) { core.register_node("test:marble", {}); };
  put({}, "test:marble");
  more_content = nullptr;
  restart();
  EXPECT_FALSE(node_at({}).def->registered);
  // Changes the block while marble is unknown, so the block is stored again and has to keep a name
  // that no module registers.
  put({1, 0, 0}, "test:glass");

  more_content = [](Core& core) { core.register_alias("test:marble", "test:stone"); };
  restart();
  EXPECT_EQ(name_at({}), "test:stone");
}

TEST_F(MapNodes, TheSeedStaysWithTheWorld) {
  start();
  seed = 99;
  restart();
  // The changed seed is ignored, since the world already exists and keeps the one it was first
  // started with.
  EXPECT_EQ(map().get_mapgen_params().seed, 1);
}

TEST_F(MapNodes, AddingToALevelGivesWhatDidNotFit) {
  more_content = [](Core& core) { core.register_node("test:snow", {.leveled = 7}); };
  put({}, "test:snow");
  EXPECT_EQ(map().add_node_level({}, 7), 0);
  EXPECT_EQ(map().get_node_level({}), 14);
  // With a maximum of m, 14 + m - m = 14 is left over, whatever m is.
  EXPECT_EQ(map().add_node_level({}, map().get_node_max_level({})), 14);
  // This is air, which holds no level, so all 7 come back.
  EXPECT_EQ(map().add_node_level({0, 1, 0}, 7), 7);
}

using MapLight = MapScene;

TEST_F(MapLight, ATorchLightsACaveAndLeavesItDark) {
  // A solid block of stone is hollowed out to a tunnel seven nodes long, so that no sunlight gets
  // in and the torch is the only source.
  fill({-4, -1, -1}, {4, 1, 1}, "test:stone");
  fill({-3, 0, 0}, {3, 0, 0}, "air");
  EXPECT_EQ(map().get_node_light({3, 0, 0}), 0);
  put({-3, 0, 0}, "test:torch");
  // Light loses 1 with each node: 13 at x = -3 leaves 13 - 6 = 7 at x = 3.
  EXPECT_EQ(map().get_node_light({3, 0, 0}), 7);
  put({-3, 0, 0}, "air");
  EXPECT_EQ(map().get_node_light({3, 0, 0}), 0);
}

TEST_F(MapLight, TheSunFallsThroughGlassAndFollowsTheTimeOfDay) {
  put({0, 5, 0}, "test:glass");
  put({3, 0, 0}, "test:plant");
  EXPECT_EQ(map().get_node_light({3, 0, 0}), 14);
  // Times are fractions of a day. Full daylight reaches 15 under the glass, which shows that glass
  // takes nothing from the sun.
  const std::pair<double, int> lights[] = {{0, 2}, {0.15, 2}, {0.2, 8}, {0.25, 15}, {0.75, 15}, {0.85, 2}};
  for (const auto& [time, light] : lights) EXPECT_EQ(map().get_node_light({}, time), light) << time;
}

TEST_F(MapLight, ARoofCastsItsShadowWhileUnloadedAndUntilItIsDeleted) {
  fill({-3, 500, -3}, {3, 500, 3}, "test:stone");
  restart();
  ASSERT_EQ(name_at({0, 500, 0}), "ignore");
  // The roof reaches 3 nodes to each side, so the nearest sunlit column is 4 away: 15 - 4 = 11.
  // The roof is unloaded, yet neither the restart nor fix_light may forget it.
  EXPECT_EQ(map().get_node_light({}), 11);
  EXPECT_TRUE(map().fix_light({INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}));
  EXPECT_EQ(map().get_node_light({}), 11);

  map().delete_area({-99, 400, -99}, {99, 600, 99});
  EXPECT_EQ(map().get_node_light({}), 15);
}

using MapSearches = MapScene;

TEST_F(MapSearches, NearFindsTheInnermostShellAndLeavesTheCentreOut) {
  // Distance counts in cubic shells: (-4, 4, -4) lies in shell 4 and beats (5, 0, 0) in shell 5,
  // although it is farther in a straight line.
  for (const NodePos pos : {NodePos{}, {5, 0, 0}, {-4, 4, -4}}) put(pos, "test:stone");
  EXPECT_EQ(map().find_node_near({}, 3, nodes("test:stone")), std::nullopt);
  EXPECT_EQ(map().find_node_near({}, INT_MAX, nodes("test:stone")), (NodePos{-4, 4, -4}));
  // Nothing matches, so the search has to end by itself instead of walking INT_MAX shells.
  EXPECT_EQ(map().find_node_near({}, INT_MAX, nodes("test:glass")), std::nullopt);
  // 29 + 2 = 31 is the last loaded node, 29 + 3 = 32 the first unloaded one.
  EXPECT_EQ(map().find_node_near({29, 0, 0}, 2, nodes("ignore")), std::nullopt);
  EXPECT_EQ(map().find_node_near({29, 0, 0}, 3, nodes("ignore")), (NodePos{32, 0, 0}));
}

TEST_F(MapSearches, AnAreaOfAnySizeGivesItsNodes) {
  fill({0, -1, 0}, {0, 0, 0}, "test:stone");
  const NodePos low = {INT_MIN, INT_MIN, INT_MIN}, high = {INT_MAX, INT_MAX, INT_MAX};
  EXPECT_THAT(map().find_nodes_in_area(low, high, nodes("test:stone")), ElementsAre(NodePos{0, -1, 0}, NodePos{}));
  // The stone at y = -1 has stone above it, so only the upper one counts.
  EXPECT_THAT(map().find_nodes_in_area_under_air(low, high, nodes("test:stone")), ElementsAre(NodePos{}));
  EXPECT_THAT(map().find_nodes_in_area({31, 0, 0}, {32, 0, 0}, nodes("ignore")), ElementsAre(NodePos{32, 0, 0}));
}

TEST_F(MapSearches, SightEndsAtTheFirstNodeThatIsNotAir) {
  put({3, 0, 0}, "test:plant");
  // Nodes are centred on whole numbers, so the plant fills x from 2.5 to 3.5: 2.4 ends before it
  // and 2.6 within it.
  EXPECT_TRUE(map().line_of_sight({}, {2.4, 0, 0}));
  EXPECT_EQ(map().line_of_sight({}, {2.6, 0, 0}, 2).blocker, (NodePos{3, 0, 0}));
  // A vast distance with a tiny third argument must still come to an end, here with a blocker at y
  // = 32.
  EXPECT_EQ(map().line_of_sight({}, {0, 1e300, 0}, 1e-300).blocker, (NodePos{0, 32, 0}));
  EXPECT_FALSE(map().line_of_sight({}, {NAN, 0, 0}));
}

TEST_F(MapSearches, APathGoesOverOrRoundAWallAsItsLimitsAllow) {
  fill({-8, -1, -8}, {8, -1, 8}, "test:stone");
  // The wall is two nodes high and covers z from -3 to 3, so the way round it leads through z = 4
  // or -4.
  fill({0, 0, -3}, {0, 1, 3}, "test:stone");
  const auto cells = [&](PathLimits limits) {
    return map().find_path({-2, 0, 0}, {2, 0, 0}, limits).value_or(std::vector<NodePos>());
  };

  EXPECT_THAT(cells({.max_jump = 2, .max_drop = 2}),
              ElementsAre(NodePos{-2, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 2, 0}, NodePos{1, 0, 0}, NodePos{2, 0, 0}));
  // A drop of 1 rules out coming down from the wall. The way round takes 4 steps along x and 8
  // along z, which makes 13 cells with the start.
  EXPECT_THAT(cells({.max_jump = 2, .max_drop = 1}), SizeIs(13));
  EXPECT_THAT(cells({.search_distance = 4, .max_jump = 1, .max_drop = 2}), SizeIs(13));
  // The gap at z = 4 is now out of reach, where a search distance of 4 just included it.
  EXPECT_THAT(cells({.search_distance = 3}), IsEmpty());
}

}  // namespace
}  // namespace loam
