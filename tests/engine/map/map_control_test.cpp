// What an operator can do to the map: rollback, emerging and deleting.
#include "tests/engine/map/map_scene.h"

namespace loam {
namespace {

// With its negation this spans the whole map. The two corners are passed in either order below, so
// the calls have to sort them.
constexpr NodePos MAP_CORNER = {MAP_LIMIT, MAP_LIMIT, MAP_LIMIT};

class MapRollback : public MapScene {
 protected:
  // Set before a test places its first node, so every put in these tests is recorded unless the
  // test turns the setting off.
  MapRollback() { set("enable_rollback_recording", "true"); }

  // The actor is a state of the map, not an argument of the change. It is cleared again after the
  // put, or later plain puts would be booked to the same player.
  void put_as(const char* actor, NodePos pos, std::string_view name) {
    map().set_actor(actor);
    put(pos, name);
    map().set_actor("");
  }
};

TEST_F(MapRollback, RestoresOneActorsNodesWithTheirContentsEvenWhenUnloadedAfterARestart) {
  put({200, 0, 0}, "test:stone", 3);
  meta_at({200, 0, 0}).set_string("owner", "alice");
  put_as("player:bob", {200, 0, 0}, "air");
  put_as("player:bob", {200, 0, 0}, "test:glass");
  put_as("player:alice", {201, 0, 0}, "test:glass");
  // 31 seconds outlast the 30 that a block stays loaded without a player near it, so the revert
  // has to work on a block that is out of memory.
  wait(31);
  restart();

  // Radius 1 round x = 199 ends at x = 200, which keeps Alice's glass at 201 out. The newest
  // action comes first: air to glass, then stone to air.
  const auto actions = map().rollback_get_node_actions({199, 0, 0}, 1, 60, 5);
  ASSERT_THAT(actions, SizeIs(2));
  EXPECT_EQ(concat(actions[0].actor, ' ', actions[0].oldnode, ' ', actions[0].newnode), "player:bob air test:glass");
  EXPECT_TRUE(map().rollback_revert_actions_by("player:bob", 60).success);

  alice.move({200, 0, 0});
  step();
  // Undoing runs backwards, glass to air and air to stone, and the last step has to restore param2
  // and the metadata along with the name.
  EXPECT_EQ(name_at({200, 0, 0}), "test:stone");
  EXPECT_EQ(node_at({200, 0, 0}).param2, 3);
  EXPECT_EQ(meta_at({200, 0, 0}).get_string("owner"), "alice");
  EXPECT_EQ(name_at({201, 0, 0}), "test:glass");
}

TEST_F(MapRollback, LeavesWhatSomeoneElseHasBuiltSince) {
  put({}, "test:stone");
  put_as("player:bob", {}, "air");
  put_as("player:alice", {}, "test:glass");

  // Bob's record ends in air but the node is glass by now, so undoing him would destroy Alice's
  // work.
  EXPECT_FALSE(map().rollback_revert_actions_by("player:bob", 60).success);
  EXPECT_EQ(name_at({}), "test:glass");
}

TEST_F(MapRollback, DoesNotBringBackANodeThatTheActorOnlySwapped) {
  put({}, "test:stone");
  map().set_actor("player:bob");
  map().swap_node({}, "test:glass");
  put_as("player:alice", {}, "air");

  // Bob's swap left glass and Alice has dug it since. Putting the stone back would overwrite her
  // change, so the revert reports failure.
  EXPECT_FALSE(map().rollback_revert_actions_by("player:bob", 60).success);
  EXPECT_EQ(name_at({}), "air");
}

TEST_F(MapRollback, RecordsOnlyWhileTheSettingIsOn) {
  set("enable_rollback_recording", "false");
  put_as("player:bob", {}, "test:stone");
  set("enable_rollback_recording", "true");
  put_as("player:bob", {1, 0, 0}, "test:stone");

  // Radius 1 takes in both places, so a single result shows that the put made with the setting off
  // left no record.
  EXPECT_THAT(map().rollback_get_node_actions({}, 1, 60, 5), SizeIs(1));
  EXPECT_TRUE(map().rollback_revert_actions_by("player:bob", 60).success);
  EXPECT_EQ(name_at({}), "test:stone");
  EXPECT_EQ(name_at({1, 0, 0}), "air");
}

TEST_F(MapRollback, ForgetsForGoodWhatIsOlderThanTheSettingAllows) {
  constexpr int HOUR = 60 * 60, DAY = 24 * HOUR;
  // Asks for a full day, more than the 13 hours that pass here, so only the setting can hide an
  // action.
  const auto places_recorded = [&] {
    std::vector<NodePos> places;
    for (const RollbackAction& action : map().rollback_get_node_actions({}, 1, DAY, 5)) places.push_back(action.pos);
    return places;
  };
  set("rollback_keep_days", "0.5");
  put_as("player:bob", {0, 0, 0}, "test:stone");
  clock_ahead += 2 * HOUR;
  put_as("player:bob", {1, 0, 0}, "test:stone");
  // Half a day is 12 hours. The first put is now 2 + 11 = 13 hours old and drops out, the second
  // is 11 hours old and stays.
  clock_ahead += 11 * HOUR;
  EXPECT_THAT(places_recorded(), ElementsAre(NodePos{1, 0, 0}));

  world().checkpoint();
  set("rollback_keep_days", "30");
  // A longer limit does not bring the first action back, and the revert below therefore leaves its
  // stone standing.
  EXPECT_THAT(places_recorded(), ElementsAre(NodePos{1, 0, 0}));
  EXPECT_TRUE(map().rollback_revert_actions_by("player:bob", DAY).success);
  EXPECT_EQ(name_at({0, 0, 0}), "test:stone");
  EXPECT_EQ(name_at({1, 0, 0}), "air");
}

using MapAreas = MapScene;

TEST_F(MapAreas, EmergingTellsWhereEachBlockCameFromWhileAHugeRequestRuns) {
  // Block 3 starts at x = 3 * 16 = 48. It is generated here and stored by the restart, so that the
  // request below finds it on disk.
  map().load_block({3, 0, 0});
  restart();
  std::vector<std::pair<EmergeAction, std::int64_t>> reports;
  // Asks for the whole map first; the small request after it must still be finished by the end of
  // step(2).
  map().emerge_area(-MAP_CORNER, MAP_CORNER, nullptr);
  map().emerge_area({48, 0, 0}, {16, 0, 0}, [&](NodePos, EmergeAction action, std::int64_t remaining) {
    reports.emplace_back(action, remaining);
  });
  step(2);

  // Blocks 1, 2 and 3 report in rising order although the corners were given from high to low. The
  // number counts the blocks still to come, so the last report carries 0.
  EXPECT_THAT(reports, ElementsAre(std::pair(EmergeAction::from_memory, 2), std::pair(EmergeAction::generated, 1),
                                   std::pair(EmergeAction::from_disk, 0)));
}

TEST_F(MapAreas, ABlockIsGeneratedOnceUntilItIsDeleted) {
  int generated = 0;
  more_content = [&](Core& core) {
    // Adds 1 only for the block whose lowest corner is the origin; other blocks generated around
    // it do not count.
    core.register_on_generated([&](NodePos min, auto&&...) { generated += min == NodePos{}; });
  };
  unload_and_return();
  restart();
  EXPECT_EQ(generated, 1);

  put({}, "test:stone");
  put({500, 0, 0}, "test:stone");
  restart();
  EXPECT_TRUE(map().delete_area(MAP_CORNER, -MAP_CORNER));
  // Alice stands at the origin, so its block is already generated anew when the call returns.
  EXPECT_EQ(generated, 2);
  EXPECT_EQ(name_at({}), "air");
  restart();
  // This block was out of memory during the deletion. Loading it shows that its stored copy went
  // too.
  map().load_block(headless::block_of({500, 0, 0}));
  EXPECT_EQ(name_at({500, 0, 0}), "air");
}

}  // namespace
}  // namespace loam
