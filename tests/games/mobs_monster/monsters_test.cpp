/*
 * Checks when monsters hunt, burn and appear, by setting the clock of a simulated world and
 * letting time run. Two settings are tried as well: one that keeps monsters out and one that turns
 * natural spawning on.
 */
#include "tests/games/fauvex/pasture.h"

namespace loam {
namespace {

using Monsters = Pasture;
using ::testing::Each;

constexpr std::string_view ZOMBIE = "mobs_monster:zombie", SPIDER = "mobs_monster:spider";

TEST_F(Monsters, AZombieHuntsByNightAndBurnsByDay) {
  lay_ground();
  core().server.set_timeofday(0);
  Mob& zombie = add(ZOMBIE, {0, 0.5, -3});
  const double health = zombie.health;

  EXPECT_TRUE(wait_until([&] { return alice->get_hp() == 18; }, 15));
  EXPECT_EQ(zombie.health, health);

  // Standing still keeps the zombie out in the sun, and alice moves off so that it has nobody near
  // to hit.
  zombie.order = mobs::Order::stand;
  alice.move({0, 0.5, 12});
  core().server.set_timeofday(0.5);
  // Daylight costs about one health a second: with 20 health it would still stand after 18 seconds
  // and be gone by 22.
  wait(health - 2);
  EXPECT_THAT(entities(ZOMBIE), SizeIs(1));
  EXPECT_TRUE(wait_until([&] { return entities(ZOMBIE).empty(); }, 4));
  EXPECT_THAT(dropped_items(), Not(IsEmpty()));
  // Each also accepts an empty list, so the check above is needed.
  EXPECT_THAT(dropped_items(), Each(StartsWith("mobs_monster:rotten_flesh")));
}

TEST_F(Monsters, SpidersHuntOnlyByNightAndSmallOnesNever) {
  lay_ground();
  const Mob& spider = add(SPIDER, {0, 0.5, 0}, STILL);
  const Mob& small = add("mobs_monster:small_spider", {2, 0.5, -4}, STILL);
  wait(4);
  EXPECT_EQ(spider.state, MobState::stand);

  core().server.set_timeofday(0.9);
  wait(4);
  EXPECT_EQ(spider.state, MobState::attack);
  EXPECT_EQ(small.state, MobState::stand);
}

TEST_F(Monsters, APeacefulWorldHasNone) {
  set("only_peaceful_mobs", "true");
  start();
  EXPECT_THAT(alice.heard(), Contains("** Peaceful Mode Active - No Monsters Will Spawn"));

  EXPECT_EQ(core().objects.add_entity({}, ZOMBIE), nullptr);
  EXPECT_NE(core().objects.add_entity({}, "mobs_monster:small_spider"), nullptr);
}

TEST_F(Monsters, TheyAppearInTheDarkAndAnimalsByDay) {
  set("mobs_spawn", "true");
  set("mob_chance_multiplier", "0");
  put({0, 0, 8}, "default:dirt_with_grass");
  const auto arrivals = [&](double timeofday) {
    core().server.set_timeofday(timeofday);
    // The wait ends at the first arrival, so the names expected must all turn up together.
    wait_until([&] { return !core().objects.get_active_entities().empty(); }, 31);
    Names names;
    for (const Entity* entity : core().objects.get_active_entities()) {
      names.push_back(entity->name().substr(entity->name().find(':') + 1));
      // Left in place, these would end the next call's wait at once and be counted again.
      entity->object().remove();
    }
    return names;
  };

  EXPECT_THAT(arrivals(0), UnorderedElementsAre("skeleton", "spider", "small_spider", "zombie"));
  EXPECT_THAT(arrivals(0.5),
              UnorderedElementsAre("bear", "bunny", "chicken", "cow", "wolf", "kitten", "pig", "sheep_white",
                                   "sheep_grey", "sheep_dark_grey", "sheep_black", "sheep_brown", "small_spider"));
}

}  // namespace
}  // namespace loam
