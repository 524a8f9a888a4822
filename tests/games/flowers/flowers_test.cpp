/*
 * Grows flowers, mushrooms and waterlilies on small plots and checks where they spread, wither or
 * may be placed, and what dyes they give. Most spreading is triggered by calling the module
 * directly, so that one turn can be checked without waiting for chance; one test lets the world do
 * it by itself.
 */
#include "flowers/flowers.h"

#include "tests/fixture/scene.h"

namespace loam {
namespace {

class Meadows : public Scene {
 protected:
  // Looks at heights 0 to 3 only, so plants must stand within them to be counted.
  size_t count(const char* name) {
    return core().map.find_nodes_in_area({-9, 0, -9}, {9, 3, 9}, core().content.node_set({name})).size();
  }
  void spread_flower(NodePos pos) { module<flowers::Flowers>().flower_spread(pos, node_at(pos)); }
};

// Eight roses on the plot are a crowd, and a turn adds none. With one removed there is room, but
// at midnight it is too dark, so the count stays at 7 until noon is set. Roses are put down under
// an older name and counted under the present one.
TEST_F(Meadows, FlowersSpreadByDayUntilTheyCrowd) {
  fill({-4, 0, -4}, {4, 0, 4}, "default:dirt_with_grass");
  fill({-3, 1, 0}, {4, 1, 0}, "flowers:flower_rose");
  spread_flower({0, 1, 0});
  EXPECT_EQ(count("flowers:rose"), 8);

  put({4, 1, 0}, "air");
  core().server.set_timeofday(0);
  spread_flower({0, 1, 0});
  EXPECT_EQ(count("flowers:rose"), 7);
  core().server.set_timeofday(0.5);
  EXPECT_TRUE(wait_until([&] { return count("flowers:rose") > 7; }, 4000));
}

// Both nodes count as sand, but the plain default one spares the flower. On another node of the
// group it turns into a dry shrub.
TEST_F(Meadows, AFlowerWithersOnStrangeSandOnly) {
  test_module = [](Core& core) { core.register_node("test:dune", {.groups = {{"sand", 1}}}); };
  put({0, 0, 0}, "default:sand");
  put({1, 0, 0}, "test:dune");
  fill({0, 1, 0}, {1, 1, 0}, "flowers:tulip");
  spread_flower({0, 1, 0});
  spread_flower({1, 1, 0});
  EXPECT_EQ(name_at({0, 1, 0}), "flowers:tulip");
  EXPECT_EQ(name_at({1, 1, 0}), "default:dry_shrub");
}

TEST_F(Meadows, AMushroomSpreadsInACaveAndDiesInTheSun) {
  // A shell of dirt around a dark room of 3 by 3 nodes. The red mushroom stands on its roof in
  // daylight.
  fill({-2, 0, -2}, {2, 2, 2}, "default:dirt");
  fill({-1, 1, -1}, {1, 1, 1}, "air");
  put({0, 1, 0}, "flowers:mushroom_brown");
  put({2, 3, 2}, "flowers:mushroom_red");
  // One turn may fail to find a place, so the brown one gets ten. The red one dies in a single
  // turn.
  for (int turn = 0; turn < 10; ++turn) module<flowers::Flowers>().mushroom_spread({0, 1, 0}, node_at({0, 1, 0}));
  module<flowers::Flowers>().mushroom_spread({2, 3, 2}, node_at({2, 3, 2}));
  EXPECT_GT(count("flowers:mushroom_brown"), 1);
  EXPECT_EQ(count("flowers:mushroom_red"), 0);
}

TEST_F(Meadows, AWaterlilyGoesOnlyOnStillWaterWithRoomAbove) {
  fill({0, 0, 0}, {2, 0, 0}, "default:river_water_source");
  put({3, 0, 0}, "default:water_flowing");
  put({1, 1, 0}, "default:chest");
  protect({2, 1, 0}, {2, 1, 0});
  alice.wield("flowers:waterlily 9");
  // Of the four clicks just the first places a lily: the second has a chest above the water, the
  // third is protected and the fourth meets flowing water. So 9 become 8.
  for (int x = 0; x <= 3; ++x) alice.click({x, 0, 0});
  EXPECT_EQ(alice.wielded(), "flowers:waterlily 8");
  EXPECT_EQ(name_at({0, 1, 0}), "flowers:waterlily");
  EXPECT_EQ(name_at({1, 1, 0}), "default:chest");
  EXPECT_THAT(alice.heard(), Contains("Node is protected"));
}

TEST_F(Meadows, FlowersMakeDyesThatMixAndColourGlass) {
  const std::pair<Names, const char*> cases[] = {
      {{"flowers:rose"}, "dye:red 4"},
      {{"flowers:waterlily"}, ""},
      {{"default:coal_lump"}, "dye:black 4"},
      {{"dye:blue", "dye:red"}, "dye:violet 2"},
      {{"default:glass", "dye:violet"}, "default:glass_purple"},
  };
  // A waterlily alone makes nothing. In a failure the row is named by its first ingredient.
  for (const auto& [row, made] : cases) EXPECT_EQ(alice.crafts({row}), made) << row[0];
}

}  // namespace
}  // namespace loam
