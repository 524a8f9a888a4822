/*
 * Builds small circuits from switches, wires, trapdoors and pistons and checks the nodes that
 * result. A click on the switch usually starts the signal, and a piston's state is read from the
 * end of its node name. The piston tests move rows and columns of nodes and check that a push
 * happens completely or not at all, with contents and timers carried along. Some cases need a step
 * after the nodes are laid, others deliberately leave it out.
 */
#include "tests/fixture/scene.h"

namespace loam {
namespace {

constexpr const char* WIRE = "sparvels:wire_00000000_off";
// The param2 that turns a piston towards +x, away from the switch at x -1.
constexpr int PUSHES_PLUS_X = 3;

/// A piston at the origin has its switch behind it.
class Circuits : public Scene {
 protected:
  // Also puts back a switch that is off, so the next flip() turns the piston on whatever happened
  // before.
  void put_piston(std::string_view kind) {
    put({0, 0, 0}, concat("sparvels_pistons:piston_", kind, "_off"), PUSHES_PLUS_X);
    put({-1, 0, 0}, "sparvels:switch_off");
  }
  void flip() { alice.click({-1, 0, 0}); }
  bool is_extended() { return name_at({0, 0, 0}).ends_with("_on"); }
};

TEST_F(Circuits, EachNewSignalAlongAWireFlipsATrapdoorOnce) {
  put({-1, 0, 0}, "sparvels:switch_off");
  fill({0, 0, 0}, {4, 0, 0}, WIRE);
  // The trapdoor at {4, 0, 1} now touches two wires, this one and {4, 0, 0}. The signal arrives
  // both ways and must still flip it once.
  put({3, 0, 1}, WIRE);
  put({4, 0, 1}, "doors:iron_trapdoor");
  Names states;
  for (int flips = 0; flips < 3; ++flips) {
    flip();
    states.push_back(name_at({4, 0, 1}));
  }
  // The flips turn the switch on, off and on. Only turning on moves the trapdoor: it opens, stays
  // open, then closes.
  EXPECT_THAT(states, ElementsAre("doors:iron_trapdoor_open", "doors:iron_trapdoor_open", "doors:iron_trapdoor"));

  // The switch is on, so this cuts a live wire. The far part goes dark at once, and laying the
  // wire again counts as a new signal that opens the trapdoor.
  alice.dig({1, 0, 0});
  EXPECT_EQ(name_at({2, 0, 0}), WIRE);
  EXPECT_THAT(dropped_items(), ElementsAre(WIRE));
  alice.place(WIRE, {1, 0, 0});
  step();
  EXPECT_EQ(name_at({4, 0, 1}), "doors:iron_trapdoor_open");
}

TEST_F(Circuits, AWireLaidAnewWithinAStepGivesOneSignal) {
  put({-1, 0, 0}, "sparvels:switch_off");
  put({0, 0, 0}, WIRE);
  put({1, 0, 0}, "doors:iron_trapdoor");
  // No step passes between digging and placing. If the wire were then known twice, one flip would
  // give two signals and leave the trapdoor closed.
  alice.dig({0, 0, 0});
  alice.place(WIRE, {0, 0, 0});
  flip();
  wait(1);
  EXPECT_EQ(name_at({1, 0, 0}), "doors:iron_trapdoor_open");
}

TEST_F(Circuits, AStickyPistonPushesAChestWithItsContentsAndPullsItBack) {
  put_piston("sticky");
  put({1, 0, 0}, "default:chest");
  inventory_at({1, 0, 0}).add_item("main", "default:apple 5");
  // The timer is long enough not to run out, so finding it at {2, 0, 0} shows that it moved with
  // the chest.
  core().map.start_node_timer({1, 0, 0}, {100});
  flip();
  EXPECT_EQ(name_at({1, 0, 0}), "sparvels_pistons:piston_pusher_sticky");
  EXPECT_THAT(stacks_at({1, 0, 0}), IsEmpty());
  EXPECT_THAT(stacks_at({2, 0, 0}), ElementsAre("default:apple 5"));
  EXPECT_TRUE(core().map.get_node_timer({2, 0, 0}));
  flip();
  EXPECT_THAT(stacks_at({1, 0, 0}), ElementsAre("default:apple 5"));
  EXPECT_EQ(name_at({2, 0, 0}), "air");
}

TEST_F(Circuits, APlainPistonLeavesWhatItPushedAndTakesItsPusherWhenDug) {
  put_piston("normal");
  put({1, 0, 0}, "default:stone");
  flip();
  flip();
  EXPECT_EQ(name_at({2, 0, 0}), "default:stone");
  // Extended again, the piston has a pusher at {1, 0, 0}. Digging the body must remove that too
  // and drop a single piston, in its off form.
  flip();
  alice.wield("default:pick_steel");
  alice.dig({0, 0, 0});
  EXPECT_EQ(name_at({1, 0, 0}), "air");
  EXPECT_THAT(dropped_items(), ElementsAre("sparvels_pistons:piston_normal_off"));
}

TEST_F(Circuits, APushIsRefusedWholeOrMadeWhole) {
  const auto pushes = [&](const Names& row, int param2 = 0) {
    put_piston("normal");
    // Removes the pusher and whatever the last row left, up to two cells past the longest row
    // tried.
    fill({1, 0, 0}, {15, 0, 0}, "air");
    for (int x = 0; x < std::ssize(row); ++x) put({x + 1, 0, 0}, row[x], param2);
    step();
    flip();
    // The first cell keeps its node exactly when the push is refused; otherwise the pusher stands
    // there.
    EXPECT_EQ(name_at({1, 0, 0}) == row[0], !is_extended());
    return is_extended();
  };
  const std::string body = "sparvels_pistons:piston_sticky_on", pusher = "sparvels_pistons:piston_pusher_sticky";
  // Twelve nodes are the most that move. One more, or one immovable node further along the row,
  // holds back the whole row.
  EXPECT_TRUE(pushes(Names(12, "default:stone")));
  EXPECT_FALSE(pushes(Names(13, "default:stone")));
  EXPECT_FALSE(pushes({"default:stone", "default:bedrock"}));
  EXPECT_FALSE(pushes({"doors:door_steel_b_1"}));
  EXPECT_FALSE(pushes({body}));
  EXPECT_FALSE(pushes({pusher}));
  // Turned to +x, the body has its pusher in the next cell, so the two move as a pair. Either half
  // alone was refused above.
  EXPECT_TRUE(pushes({body, pusher}, PUSHES_PLUS_X));
}

TEST_F(Circuits, AnUpPistonLiftsAnExtendedOneOnlyWithItsPusherAndCannotPullThemApart) {
  const std::string body = "sparvels_pistons:piston_up_normal_on", pusher = "sparvels_pistons:piston_up_pusher_normal";
  const auto lifts = [&](const Names& column) {
    fill({0, 0, 0}, {0, 4, 0}, "air");
    put({0, 0, 0}, "sparvels_pistons:piston_up_sticky_off");
    // The switch stands at the side, because the cells above the piston belong to the column.
    put({1, 0, 0}, "sparvels:switch_off");
    for (int y = 0; y < std::ssize(column); ++y) put({0, y + 1, 0}, column[y]);
    step();
    alice.click({1, 0, 0});
    EXPECT_EQ(name_at({0, 1, 0}) == column[0], !is_extended());
    return is_extended();
  };
  EXPECT_FALSE(lifts({body}));
  EXPECT_FALSE(lifts({pusher}));
  EXPECT_TRUE(lifts({body, pusher}));
  step();

  // Lays out the extended state by hand, with another extended piston resting on the sticky
  // pusher. Switching off draws the pusher in but must leave the upper body at y 2, as pulling it
  // would part it from its own pusher.
  fill({0, 0, 0}, {0, 4, 0}, "air");
  put({0, 0, 0}, "sparvels_pistons:piston_up_sticky_on");
  put({0, 1, 0}, "sparvels_pistons:piston_up_pusher_sticky");
  put({0, 2, 0}, body);
  put({0, 3, 0}, pusher);
  put({1, 0, 0}, "sparvels:switch_on");
  step();
  alice.click({1, 0, 0});
  EXPECT_EQ(name_at({0, 0, 0}), "sparvels_pistons:piston_up_sticky_off");
  EXPECT_EQ(name_at({0, 1, 0}), "air");
  EXPECT_EQ(name_at({0, 2, 0}), body);
}

TEST_F(Circuits, NothingIsPushedIntoUnloadedSpace) {
  put({30, 0, 0}, "sparvels_pistons:piston_normal_off", PUSHES_PLUS_X);
  put({31, 0, 0}, "default:stone");
  // The switch goes in last and already on, so its signal finds the piston and stone in place. The
  // stone would have to move to x 32, outside the loaded space.
  put({29, 0, 0}, "sparvels:switch_on");
  EXPECT_EQ(name_at({31, 0, 0}), "default:stone");
}

TEST_F(Circuits, APistonIsDeafInFrontAndTurnsWithASteepLook) {
  put({0, 0, 0}, "sparvels_pistons:piston_up_normal_off");
  // The piston points up, so this switch sits at its front, where a signal does not count.
  put({0, 1, 0}, "sparvels:switch_on");
  EXPECT_FALSE(is_extended());

  // The turn lies between 55 and 56 degrees, and positive pitch looks down. At 55 the piston is
  // still placed level.
  for (const auto& [pitch, placed] : {std::pair{55, "normal"}, {56, "down_normal"}, {-56, "up_normal"}}) {
    alice.client().face(0, pitch * PI / 180);
    put({5, 0, 0}, "air");
    alice.place("sparvels_pistons:piston_normal_off", {5, 0, 0});
    EXPECT_EQ(name_at({5, 0, 0}), concat("sparvels_pistons:piston_", placed, "_off"));
  }
}

}  // namespace
}  // namespace loam
