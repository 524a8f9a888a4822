/*
 * Places, clicks and digs doors as two players, then checks the node names, facings, sounds and
 * drops that result. A door fills two nodes, so many tests act on one half and look at the other.
 * The node names carry the state, with b or t for the half and a final 1 or 2 that a click swaps.
 */
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using Doors = Scene;
constexpr NodePos BOTTOM{0, 1, 0}, TOP{0, 2, 0};

TEST_F(Doors, ASteelDoorOpensAndIsDugOnlyByItsOwner) {
  alice.place("doors:door_steel", BOTTOM);
  // Both of Bob's attempts must leave the door as placed, so they come before Alice opens it.
  bob.click(TOP);
  bob.wield("default:pick_diamond");
  bob.dig(BOTTOM);
  EXPECT_EQ(name_at(BOTTOM), "doors:door_steel_b_1");

  alice.click(TOP);
  EXPECT_EQ(name_at(BOTTOM), "doors:door_steel_b_2");
  EXPECT_EQ(node_at(TOP).param2, 1);
  alice.click(BOTTOM);
  EXPECT_EQ(node_at(TOP).param2, 0);
  EXPECT_THAT(sounds, ElementsAre("door_open", "door_close"));

  alice.wield("default:pick_diamond");
  alice.dig(TOP);
  EXPECT_EQ(name_at(BOTTOM), "air");
  // Digging one half removes both, yet gives a single item.
  EXPECT_THAT(dropped_items(), ElementsAre("doors:door_steel"));
}

TEST_F(Doors, OneBesideAnotherIsMirroredAndOneWithoutRoomIsRefused) {
  alice.place("doors:door_wood", BOTTOM);
  alice.place("doors:door_wood", {1, 1, 0});
  EXPECT_EQ(name_at({1, 2, 0}), "doors:door_wood_t_2");
  alice.click(BOTTOM);
  EXPECT_THAT(sounds, ElementsAre("door_close"));

  put({5, 2, 0}, "default:stone");
  protect({6, 2, 0}, {6, 2, 0});
  // In the first two places only the upper half is in the way, by stone and by protection; the
  // third would need a node at y = 32. The door must not be left half placed or be spent.
  for (const NodePos pos : {NodePos{5, 1, 0}, NodePos{6, 1, 0}, NodePos{7, 31, 0}}) {
    alice.place("doors:door_wood", pos);
    EXPECT_EQ(alice.wielded(), "doors:door_wood");
    EXPECT_EQ(name_at(pos), "air");
  }
}

TEST_F(Doors, ADoorItemOpensAWorkbenchAndCostsNothingOnlyInACreativeWorld) {
  put(BOTTOM, "default:workbench");
  alice.wield("doors:door_wood");
  alice.click(BOTTOM);
  EXPECT_EQ(name_at(TOP), "air");
  EXPECT_THAT(forms, SizeIs(1));

  // The privilege alone does not spare the item; only the world's setting below does.
  alice.grant("creative");
  alice.place("doors:door_wood", {4, 1, 0});
  EXPECT_EQ(name_at({4, 1, 0}), "doors:door_wood_b_1");
  EXPECT_EQ(alice.wielded(), "");

  set("creative_mode", "true");
  alice.place("doors:door_wood", {2, 1, 0});
  EXPECT_EQ(name_at({2, 1, 0}), "doors:door_wood_b_1");
  EXPECT_EQ(alice.wielded(), "doors:door_wood");
}

TEST_F(Doors, AnOddFacingCountsModuloFourAndALoneHalfOnlyCreaks) {
  put(BOTTOM, "doors:door_wood_b_o", 7);
  alice.click(BOTTOM);
  EXPECT_EQ(name_at(BOTTOM), "doors:door_wood_b_1");
  EXPECT_THAT(sounds, SizeIs(1));
  put(TOP, "doors:door_wood_t_1", 6);
  alice.click(BOTTOM);
  // Facing 6 counts as 6 modulo 4, which is 2, and opening adds one, which gives 3.
  EXPECT_EQ(node_at(BOTTOM).param2, 3);
}

TEST_F(Doors, OnlyTheWoodenTrapdoorYieldsToTheHand) {
  put(BOTTOM, "doors:trapdoor", 2);
  put(TOP, "doors:iron_trapdoor");
  alice.click(BOTTOM);
  alice.click(TOP);
  EXPECT_EQ(name_at(BOTTOM), "doors:trapdoor_open");
  EXPECT_EQ(node_at(BOTTOM).param2, 2);
  EXPECT_EQ(name_at(TOP), "doors:iron_trapdoor");
}

TEST_F(Doors, EachWoodGivesItsOwnDoor) {
  // Both recipes are three rows of two planks, so the kind of wood alone decides the door.
  for (const auto& [wood, door] :
       {std::pair{"default:pine_wood", "doors:door_wood"}, {"default:junglewood", "doors:door_jungle"}})
    EXPECT_EQ(alice.crafts(std::vector(3, Names(2, wood))), door);
}

}  // namespace
}  // namespace loam
