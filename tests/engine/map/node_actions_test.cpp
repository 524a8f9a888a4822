/*
 * Runs actions on stone nodes and checks when they fire, how often and on which blocks. Active
 * block actions go through use(), which notes each hit in `hits` before the test's own action
 * runs; the load-time action fills the same list by itself. Since use() only sets more_content, it
 * has to come before the first put, which needs a running world.
 */
#include "tests/engine/map/map_scene.h"

namespace loam {
namespace {

class MapActions : public MapScene {
 protected:
  /// An action on stone that notes where it ran, before doing what `definition` says.
  void use(AbmDefinition definition) {
    definition.nodenames = {"test:stone"};
    // The initializer copies the test's own action into the wrapper before the member is
    // overwritten, so the wrapper does not call itself.
    definition.action = [this, action = definition.action](NodePos pos, Node node, ObjectCounts counts) {
      hits.push_back(pos);
      if (action) action(pos, node, counts);
    };
    more_content = [definition](Core& core) { core.register_abm(definition); };
  }

  // 100 stones at a chance of 20 give about 5 hits in an ordinary run. Catching up hits all 100,
  // so the callers' limit of 20 tells the two apart.
  int hits_in_first_run_after_absence(bool catch_up) {
    use({.interval = 1, .chance = 20, .catch_up = catch_up});
    fill({0, 0, 0}, {9, 0, 9}, "test:stone");
    unload_and_return();
    hits.clear();
    wait(1);
    // Empties `hits` as well, so that a caller can go on counting from nothing.
    return static_cast<int>(std::exchange(hits, {}).size());
  }

  std::vector<NodePos> hits;
};

TEST_F(MapActions, RunOnceAnIntervalInActiveBlocksBesideTheirNeighbours) {
  use({.neighbors = {"test:glass"}, .interval = 2, .chance = 1});
  for (const NodePos pos : {NodePos{}, {-9, 15, -20}, {5, 0, 0}, {100, 0, 0}}) put(pos, "test:stone");
  // The first glass touches its stone only at a corner and the second lies in the next block up;
  // both count. At x = 7 it is two nodes away, and the pair at x = 100 is not in an active block.
  for (const NodePos pos : {NodePos{-1, -1, -1}, {-9, 16, -20}, {7, 0, 0}, {101, 0, 0}}) put(pos, "test:glass");

  wait(1);
  EXPECT_THAT(hits, IsEmpty());
  wait(3);
  EXPECT_THAT(hits, UnorderedElementsAre(NodePos{}, NodePos{}, NodePos{-9, 15, -20}, NodePos{-9, 15, -20}));
}

TEST_F(MapActions, HitOneNodeInChanceAndFavourNone) {
  use({.interval = 1, .chance = 5});
  fill({0, 0, 0}, {3, 0, 0}, "test:stone");
  wait(1000);
  // 1000 runs at 1 in 5 give 200 hits. The standard deviation is about 12.6, so 45 leaves room for
  // chance but not for a favoured node.
  for (int x = 0; x <= 3; ++x) EXPECT_NEAR(std::ranges::count(hits, NodePos{x, 0, 0}), 200, 45) << x;
}

TEST_F(MapActions, MakeUpOnceForTheRunsABlockMissed) {
  EXPECT_EQ(hits_in_first_run_after_absence(true), 100);
  restart();
  wait(1);
  EXPECT_LT(hits.size(), 20);
}

TEST_F(MapActions, MayDeclineToCatchUp) { EXPECT_LT(hits_in_first_run_after_absence(false), 20); }

TEST_F(MapActions, DoNotRunOnNodesThatAnEarlierHitRemoved) {
  // Deleting the area of one node takes its whole block, so the other 99 stones are gone before
  // their turn.
  use({.interval = 1, .chance = 1, .action = [&](NodePos pos, Node, ObjectCounts) { map().delete_area(pos, pos); }});
  fill({0, 0, 0}, {9, 0, 9}, "test:stone");
  wait(2);
  EXPECT_THAT(hits, SizeIs(1));
}

TEST_F(MapActions, AreToldHowManyObjectsAreAround) {
  std::vector<std::pair<int, int>> seen;
  use({.interval = 1, .chance = 1, .action = [&](NodePos, Node, ObjectCounts counts) {
         seen.emplace_back(counts.active_object_count, counts.active_object_count_wider);
       }});
  put({}, "test:stone");
  bob.move({3, 3, 3});
  wait(1);
  EXPECT_THAT(seen, ElementsAre(std::pair(1, 2)));
}

TEST_F(MapActions, AtLoadTimeRunOnceOnBlocksOlderThanThemselves) {
  put({}, "test:stone");
  put({200, 0, 0}, "test:stone");
  more_content = [&](Core& core) {
    core.register_lbm(
        {.name = "test:mend", .nodenames = {"test:stone"}, .action = [&](NodePos pos, Node) { hits.push_back(pos); }});
  };
  restart();
  // x = 210 is in block 13, first made when the action was already known, so it gets no run. The
  // stone at 200 is in block 12, which is older and still waits for its first load.
  put({210, 0, 0}, "test:stone");
  restart();
  alice.move({200, 0, 0});
  step();
  unload_and_return();
  step();

  // Two restarts and an unloading later, each old block has still run just once.
  EXPECT_THAT(hits, ElementsAre(NodePos{}, NodePos{200, 0, 0}));
}

}  // namespace
}  // namespace loam
