/*
 * Tires, feeds, starves and poisons Alice and checks her saturation and health. The module's own
 * level is read beside the bar in her client's display, because the level can go above 20 while
 * the bar stops there. Most tests wait 1.1 s first so that her hunger is set up, and one eats
 * before that on purpose.
 */
#include "hunger/hunger.h"

#include "builtin/game/eating.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

class Hunger : public Scene {
 protected:
  int level() { return module<hunger::Hunger>().read(alice.player()); }
  void set_level(int level) { module<hunger::Hunger>().update_hunger(alice.player(), level); }
  // Empty when the client shows no such bar, which is told apart from a bar at 0.
  std::optional<int> bar() {
    for (const auto& [id, element] : alice.client().hud())
      if (element.text == "hunger.png") return element.number;
    return {};
  }
  void eat(std::string_view food) {
    alice.wield(food);
    alice.use();
  }
  void place_and_dig(int times) {
    for (; times > 0; --times) {
      alice.place("default:dirt", {0, 0, 0});
      alice.dig({0, 0, 0});
    }
  }
};

// Forty rounds of placing and digging take one point, and 39 are not yet enough. A minute of
// walking takes the next, and 541 s of standing still the third.
TEST_F(Hunger, WorkWalkingAndTimeEachTakeSaturation) {
  wait(1.1);
  place_and_dig(39);
  EXPECT_EQ(bar(), 20);
  place_and_dig(1);
  EXPECT_EQ(bar(), 19);

  alice.client().hold({.up = true});
  wait(60);
  EXPECT_EQ(bar(), 18);
  alice.client().hold({});
  core().server.clear_objects(ClearObjectsMode::full);
  wait(541);
  EXPECT_EQ(bar(), 17);
}

TEST_F(Hunger, TheFedHealAndTheFamishedStarve) {
  wait(1.1);
  // Healing needs at least 15 and starving starts at 3; from 4 to 14 health stays as it is. The
  // wait holds one turn, so health changes by 1.
  for (const auto& [saturation, hp] : {std::pair{15, 11}, {14, 10}, {4, 10}, {3, 9}}) {
    set_level(saturation);
    alice->set_hp(10);
    wait(4.05);
    EXPECT_EQ(alice->get_hp(), hp) << saturation;
  }
}

TEST_F(Hunger, FoodCountsFromTheFirstSecondAndIsSaved) {
  place_and_dig(1);
  eat("default:apple 2");
  EXPECT_EQ(alice.wielded(), "default:apple");
  wait(1.1);
  EXPECT_EQ(level(), 22);

  alice->set_hp(10);
  eat("default:apple_gold");
  // Together the two apples bring the level from 22 to 30 and health from 10 to 14. The level is
  // saved in full, though the bar shows 20.
  eat("default:apple");
  EXPECT_EQ(alice->get_hp(), 14);
  restart();
  wait(1.1);
  EXPECT_EQ(level(), 30);
  EXPECT_EQ(bar(), 20);

  restart();
  // Dying sets the level back to 20, even from 30 and right after a restart.
  alice->set_hp(0);
  wait(0.1);
  alice.client().respawn();
  wait(1.1);
  EXPECT_EQ(level(), 20);
}

TEST_F(Hunger, BadFoodHurtsAndPoisonSparesTheLastPoint) {
  test_module = [](Core& core) {
    // Eating takes 5 of the 8 health at once. The poison of 3 would take all the rest, but stops
    // at 1, and saturation is untouched.
    core.register_craftitem("test:brew", {.on_use = item_eat(core, -5, "default:stick", 3)});
  };
  alice->set_hp(8);
  eat("test:brew");
  EXPECT_EQ(alice->get_hp(), 3);
  EXPECT_EQ(alice.wielded(), "default:stick");
  wait(4);
  EXPECT_EQ(alice->get_hp(), 1);
  EXPECT_EQ(level(), 20);
}

TEST_F(Hunger, AWorldWithoutDamageHasNone) {
  set("enable_damage", "false");
  wait(1.1);
  // Enough work to cost a point in a world with damage.
  place_and_dig(40);
  EXPECT_EQ(level(), 20);
  EXPECT_FALSE(bar());
  EXPECT_EQ(alice->get_inventory().get_size("hunger"), 0);
}

}  // namespace
}  // namespace loam
