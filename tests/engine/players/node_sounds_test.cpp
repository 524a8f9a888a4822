// What a player hears of the nodes that they punch, dig and place, with the game's own sound tables.
#include "tests/fixture/scene.h"

namespace loam {
namespace {

using HandSounds = Scene;
using Played = TestWorld::PlayedSound;
constexpr NodePos HERE{0, 0, 0}, BESIDE{1, 0, 0};

TEST_F(HandSounds, ADugNodeIsHeardThereAtTheGainOfItsTable) {
  put(HERE, "default:dirt");
  alice.dig(HERE);
  EXPECT_EQ(name_at(HERE), "air");
  EXPECT_THAT(played, ElementsAre(Played{"default_dirt_footstep", HERE, 1.5}));
}

TEST_F(HandSounds, APunchThatBeginsADigSoundsTheDigSoundOfATableThatHasOne) {
  put(HERE, "default:leaves");
  put(BESIDE, "default:dirt");
  alice.punch(HERE);
  alice.punch(BESIDE);
  EXPECT_THAT(played, ElementsAre(Played{"default_dig_crumbly", HERE, 0.4}));

  played.clear();
  alice.dig(HERE);
  EXPECT_THAT(played,
              ElementsAre(Played{"default_dig_crumbly", HERE, 0.4}, Played{"default_grass_footstep", HERE, 0.7}));
}

TEST_F(HandSounds, ANodeThatTheHandCannotDigIsPunchedInSilence) {
  test_module = [](Core& core) {
    core.register_node("test:crate", {.groups = {{"cracky", 3}}, .sounds = {.dig = Sound{"creak"}}});
  };
  put(HERE, "test:crate");
  alice.punch(HERE);
  EXPECT_THAT(played, IsEmpty());

  alice.wield("default:pick_wood");
  alice.punch(HERE);
  EXPECT_THAT(sounds, ElementsAre("creak"));
}

TEST_F(HandSounds, ARefusedDigIsSilent) {
  put(HERE, "default:stone");
  put(BESIDE, "default:dirt");
  protect(BESIDE, BESIDE);
  alice.dig(HERE);
  alice.dig(BESIDE);
  EXPECT_EQ(name_at(HERE), "default:stone");
  EXPECT_EQ(name_at(BESIDE), "default:dirt");
  EXPECT_THAT(played, IsEmpty());
}

TEST_F(HandSounds, APlacedNodeIsHeardInTheCellThatItWentInto) {
  alice.place("default:glass", HERE);
  EXPECT_THAT(played, ElementsAre(Played{"default_place_node_hard", HERE, 1}));

  // Grass can be built over, so the dirt takes its cell and not the one above.
  put(BESIDE, "default:grass");
  played.clear();
  alice.wield("default:dirt");
  alice.click(BESIDE);
  EXPECT_EQ(name_at(BESIDE), "default:dirt");
  EXPECT_THAT(played, ElementsAre(Played{"default_place_node", BESIDE, 1}));

  // A chest placed against the side of another pairs with it, which changes the pointed one as well.
  constexpr NodePos OLD{0, 0, 5}, NEW{1, 0, 5};
  put(OLD, "default:chest");
  alice.move({1, 0, 0});
  played.clear();
  alice.wield("default:chest");
  alice.client().hold({.sneak = true});
  alice.click(OLD, {1, 0, 0});
  ASSERT_EQ(name_at(OLD), "default:chest_left");
  EXPECT_THAT(played, ElementsAre(Played{"default_place_node_hard", NEW, 1}));

  // Water can be built over, but a waterlily goes on top of it.
  constexpr NodePos POND{3, 0, 5};
  put(POND, "default:water_source");
  played.clear();
  alice.wield("flowers:waterlily");
  alice.click(POND);
  ASSERT_EQ(name_at(POND.above()), "flowers:waterlily");
  EXPECT_THAT(played, ElementsAre(Played{"default_place_node", POND.above(), 1}));
}

TEST_F(HandSounds, NoPlaceIsHeardWhereNothingWasPlaced) {
  protect({4, 0, 0}, {4, 0, 0});
  alice.place("default:glass", {4, 0, 0});
  EXPECT_EQ(name_at({4, 0, 0}), "air");
  EXPECT_THAT(played, IsEmpty());

  // A door takes the click for itself, and only creaks.
  put({6, 0, 0}, "default:stone");
  alice.place("doors:door_wood", {6, 1, 0});
  sounds.clear();
  alice.wield("default:dirt");
  alice.click({6, 1, 0});
  EXPECT_EQ(alice.wielded(), "default:dirt");
  EXPECT_THAT(sounds, ElementsAre("door_open"));
}

}  // namespace
}  // namespace loam
