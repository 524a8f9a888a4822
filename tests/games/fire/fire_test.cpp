/*
 * Lights, feeds and puts out flames in a small scene and checks what burns, what drops and what is
 * heard. Alice strikes nodes with flint and steel or the test puts flames down directly, then time
 * passes and the flames and fuel left in a fixed box are counted. Switches are set before the
 * world starts, or followed by a restart, since they are read at that point.
 */
#include "fire/fire.h"

#include "tests/fixture/scene.h"

namespace loam {
namespace {

// `count` sees nothing outside its box, which reaches 8 nodes along x and y but just 4 along z, so
// scenes must stay within it.
class Fires : public Scene {
 protected:
  void strike(NodePos pos) { alice.use(pointing_at(pos)); }
  size_t count(const char* name) {
    return core().map.find_nodes_in_area({-8, -8, -4}, {8, 8, 4}, core().content.node_set({name})).size();
  }
};

TEST_F(Fires, SpreadThroughPlanksSpillAChestAndAreQuenchedByWater) {
  fill({0, 0, 0}, {3, 0, 0}, "default:wood");
  put({4, 0, 0}, "default:chest");
  inventory_at({4, 0, 0}).add_item("main", "default:diamond 3");
  fill({2, 0, 1}, {3, 0, 1}, "default:wood");
  put({4, 1, 0}, "fire:permanent_flame");
  alice.wield("fire:flint_and_steel");
  strike({0, 0, 0});
  EXPECT_EQ(name_at({0, 1, 0}), "fire:basic_flame");

  // Later checks need the chest to have burnt, so a failure here ends the test. Its contents must
  // drop rather than burn with it.
  ASSERT_TRUE(wait_until([&] { return name_at({4, 0, 0}) != "default:chest"; }, 3000));
  EXPECT_THAT(dropped_items(), ElementsAre("default:diamond 3"));
  // Six planks were laid, so fewer than 4 means that at least 3 have burnt.
  EXPECT_TRUE(wait_until([&] { return count("default:wood") < 4; }, 3000));

  put({5, 1, 0}, "default:water_source");
  wait(3.1);
  EXPECT_EQ(count("fire:permanent_flame"), 0);
  EXPECT_THAT(sounds, Contains("fire_extinguish_flame"));
}

TEST_F(Fires, AStruckFlameDiesWithItsFuel) {
  put({0, 0, 0}, "default:tree");
  alice.wield("fire:flint_and_steel");
  strike({0, 0, 0});
  // Taking the fuel away does not end the flame at once: it is still there after 29 s and gone by
  // 61.
  put({0, 0, 0}, "default:stone");
  wait(29);
  EXPECT_EQ(count("fire:basic_flame"), 1);
  wait(32);
  EXPECT_EQ(count("fire:basic_flame"), 0);
}

// The strike on stone and the one at nothing together make the wear of 2000. The refused strike on
// protected wood and the one with the creative privilege add none.
TEST_F(Fires, FlintAndSteelWearsUnlessRefusedOrCreative) {
  put({0, 0, 0}, "default:stone");
  put({2, 0, 0}, "default:wood");
  protect({2, 0, 0}, {2, 0, 0});
  alice.wield("fire:flint_and_steel");
  strike({0, 0, 0});
  alice.use();
  strike({2, 0, 0});
  EXPECT_THAT(alice.heard(), Contains("This area is protected"));
  alice.grant("creative");
  strike({0, 0, 0});
  EXPECT_EQ(alice.wielded(), "fire:flint_and_steel 1 2000");
  EXPECT_EQ(count("fire:basic_flame"), 0);
}

TEST_F(Fires, WhenDisabledBasicFlamesGoAndNothingBurns) {
  set("disable_fire", "true");
  put({0, 0, 0}, "default:wood");
  put({0, 1, 0}, "fire:basic_flame");
  put({1, 0, 0}, "fire:permanent_flame");
  wait(7.1);
  EXPECT_EQ(count("fire:basic_flame"), 0);
  wait(500);
  EXPECT_EQ(count("fire:basic_flame"), 0);
  EXPECT_EQ(count("fire:permanent_flame"), 1);
}

// enable_fire decides whenever it has a value, so "false" for both switches still means no fire.
// The restart makes each pair count, and clearing the area keeps flames of one case out of the
// next.
TEST_F(Fires, TheOlderSwitchCountsOnlyWhileEnableFireIsUnset) {
  const struct {
    const char *enable_fire, *disable_fire;
    bool burns;
  } cases[] = {{"", "true", false}, {"true", "true", true}, {"false", "false", false}, {"", "", true}};
  for (const auto& [enable_fire, disable_fire, burns] : cases) {
    set("enable_fire", enable_fire);
    set("disable_fire", disable_fire);
    restart();
    put({0, 0, 0}, "default:wood");
    put({0, 1, 0}, "fire:basic_flame");
    wait(7.1);
    EXPECT_EQ(count("fire:basic_flame") > 0, burns) << enable_fire << ' ' << disable_fire;
    fill({-9, -9, -9}, {9, 9, 9}, "air");
  }
}

// Both positions lie in one area, negative coordinates included, so the second update does not
// start the sound again. Nine flames sound large and eight small. The last check reads the
// module's own table, which must not keep an entry for an area without flames.
TEST_F(Fires, AnAreasSoundFollowsItsFlames) {
  auto& fire = module<fire::Fire>();
  fill({-3, -1, -3}, {-1, -1, -1}, "fire:basic_flame");
  fire.update_sounds_around({-6, -6, -6});
  fire.update_sounds_around({-1, -1, -1});
  put({-1, -1, -1}, "air");
  fire.update_sounds_around({-1, -1, -1});
  EXPECT_THAT(sounds, ElementsAre("fire_large", "fire_small"));
  fill({-3, -1, -3}, {-1, -1, -1}, "air");
  fire.update_sounds_around({-1, -1, -1});
  EXPECT_THAT(fire.sounds, IsEmpty());
}

}  // namespace
}  // namespace loam
