/*
 * Tests how liquids spread, fall, renew, dry up and rest, using a thin renewable water and a
 * viscous tar of short range. The fixture lays a stone floor at y = -1 around the origin. Tests
 * place sources on it, let time pass and compare a row of nodes as a short text.
 */
#include "tests/engine/map/map_scene.h"

namespace loam {
namespace {

class LiquidFlow : public MapScene {
 protected:
  LiquidFlow() {
    more_content = [](Core& core) {
      register_liquid(core, "test:water", {.liquid_viscosity = 1});
      register_liquid(core, "test:tar", {.liquid_viscosity = 7, .liquid_renewable = false, .liquid_range = 2});
    };
    fill({-12, -1, -12}, {12, -1, 12}, "test:stone");
  }

  // Registers a source and its flowing form, which name each other. The first gets a copy because
  // the definition is changed and used again for the second.
  static void register_liquid(Core& core, const std::string& name, ItemDefinition liquid) {
    liquid.walkable = false;
    liquid.liquid_alternative_source = name;
    liquid.liquid_alternative_flowing = name + "_flowing";
    liquid.liquidtype = LiquidType::source;
    core.register_node(name, ItemDefinition(liquid));
    liquid.liquidtype = LiquidType::flowing;
    core.register_node(name + "_flowing", std::move(liquid));
  }

  /// Ten nodes along x: "S" for a source, the level of what flows, "." for air and "#" for anything else.
  std::string row(int y = 0) {
    std::string picture;
    for (int x = 0; x < 10; ++x) {
      const Node node = node_at({x, y, 0});
      if (node.def->liquidtype == LiquidType::none)
        picture += node.is_air() ? "." : "#";
      else
        picture += node.def->liquidtype == LiquidType::source ? "S" : concat(int{node.param2});
    }
    return picture;
  }
};

TEST_F(LiquidFlow, SpreadOverTheirRangeAndDryUpWithoutASource) {
  put({2, 0, 0}, "test:plant");
  put({}, "test:water");
  wait(5);
  // The levels fall from 7 to 0 over eight nodes, and the plant at x = 2 is washed away.
  EXPECT_EQ(row(), "S76543210.");

  put({}, "air");
  wait(10);
  EXPECT_THAT(map().find_nodes_in_area({-20, -20, -20}, {20, 20, 20}, nodes("test:water_flowing")), IsEmpty());
}

TEST_F(LiquidFlow, FallBeforeTheySpreadAndSpreadOnceTheFallIsBlocked) {
  put({0, 2, 0}, "test:stone");
  put({0, 3, 0}, "test:water");
  wait(5);
  // The flow drops at x = 1, so it goes no farther at this height. Where it lands it is back at 7
  // and spreads both ways, hence the 6 at x = 0.
  EXPECT_EQ(row(3), "S7........");
  EXPECT_EQ(row(1), ".7........");
  EXPECT_EQ(row(0), "676543210.");

  put({1, 2, 0}, "test:stone");
  wait(5);
  // With stone below x = 1 it gets one node farther, and falls there past the stone's edge.
  EXPECT_EQ(row(3), "S76.......");
}

TEST_F(LiquidFlow, RenewBetweenTwoSourcesWhereRenewable) {
  for (const int x : {0, 2}) put({x, 0, 0}, "test:water");
  for (const int x : {7, 9}) put({x, 0, 0}, "test:tar");
  wait(10);
  // The dots match any character, so only the water's side is fixed: the node between its two
  // sources became a source. The tar's middle node is checked below.
  EXPECT_THAT(row(), testing::MatchesRegex("SSS76..S.S"));
  EXPECT_NE(name_at({8, 0, 0}), "test:tar");
}

// Only the player's arrival sets the flow going; the node itself is not touched again.
TEST_F(LiquidFlow, RestOutsideTheActiveBlocksUntilAPlayerComes) {
  fill({200, -1, -1}, {203, -1, 1}, "test:stone");
  put({200, 0, 0}, "test:water");
  wait(5);
  EXPECT_EQ(name_at({201, 0, 0}), "air");

  alice.move({200, 0, 0});
  wait(5);
  EXPECT_EQ(name_at({201, 0, 0}), "test:water_flowing");
  EXPECT_EQ(node_at({201, 0, 0}).param2, 7);
}

TEST_F(LiquidFlow, AViscousOneCreepsAndGoesOnAfterARestart) {
  put({}, "test:tar");
  wait(2);
  // In the same time a thin liquid would be farther. The restart comes while the flow is
  // unfinished, and it must go on to its range of 2 without a new change to the nodes.
  EXPECT_EQ(row(), "S7........");
  restart();
  wait(10);
  EXPECT_EQ(row(), "S76.......");
}

}  // namespace
}  // namespace loam
