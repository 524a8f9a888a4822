/*
 * Drives a boat along a walled canal with held keys and checks its speed, its driver and what is
 * left of it. Each test starts with one boat on the water near x 10, placed by Alice from her
 * hand. Clicks board it, punches take it back as an item, and longer waits show how an unused boat
 * or a crash ends.
 */
#include "default/base.h"
#include "engine/headless/world.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

/// A canal along x from -12 to 12, with a boat near its east end.
class Boating : public Scene {
 protected:
  // The water is filled into the stone, which leaves a shore one node thick around it and a floor
  // below.
  void SetUp() override {
    fill({-13, -1, -2}, {13, 0, 2}, "default:stone");
    fill({-12, 0, -1}, {12, 0, 1}, "default:water_source");
    alice.wield("boats:boat");
    alice.click({10, 0, 0});
  }
  Object& boat() { return *entities("boats:boat").at(0); }
};

TEST_F(Boating, ABoatCarriesItsDriverWhereTheyLookAndBreaksOnTheShore) {
  EXPECT_EQ(alice.wielded(), "");
  alice.client().face(PI / 2, 0);
  alice.click(boat());
  alice.client().hold({.up = true});
  step(10);
  EXPECT_NEAR(boat().get_velocity().x, -0.8, 1e-9);
  wait(2);
  EXPECT_LT(alice->get_pos().x, 6);
  EXPECT_EQ(alice->get_pos().y, 0.5);

  ASSERT_TRUE(wait_until([&] { return entities("boats:boat").empty(); }, 5));
  EXPECT_FALSE(alice->get_attach());
  // A crash yields wood instead of the boat item that a punch returns.
  EXPECT_THAT(dropped_items(), ElementsAre("default:wood 3"));
}

TEST_F(Boating, AStopBreaksTheBoatOnlyWhenItWasFastAndGoingForward) {
  struct Run {
    Controls keys;
    const char* what;
  };
  // Facing +x, forward meets the shore after two nodes, and backward at full speed.
  for (const auto& [keys, what] : {Run{{.up = true}, "slow forward"}, Run{{.down = true}, "fast backward"}}) {
    SCOPED_TRACE(what);
    alice.client().face(-PI / 2, 0);
    alice.click(boat());
    alice.client().hold(keys);
    wait(10);
    EXPECT_THAT(dropped_items(), IsEmpty());
    ASSERT_THAT(entities("boats:boat"), SizeIs(1));
    EXPECT_EQ(alice->get_attach(), &boat());
    EXPECT_NEAR(std::abs(boat().get_pos().x), 12, 0.01);
    alice.client().hold({});
    // The boat goes back to the inventory and is placed at the start again, so the second run has
    // its full length.
    alice.punch(boat());
    alice.wield("boats:boat");
    alice.click({10, 0, 0});
  }
}

TEST_F(Boating, ADrivenBoatIsItsDriversUntilTheyLeave) {
  bob.click(boat());
  alice.click(boat());
  alice.punch(boat());
  // Longer than an idle boat lasts, so this also shows that a driven one does not expire. Alice's
  // click and punch had no effect.
  wait(31);
  EXPECT_FALSE(alice->get_attach());
  bob.leave();
  alice.click(boat());
  EXPECT_EQ(alice->get_attach(), &boat());
  alice.punch(boat());
  EXPECT_THAT(alice.stacks(), ElementsAre("boats:boat"));
  EXPECT_THAT(entities("boats:boat"), IsEmpty());
}

TEST_F(Boating, ADriverWhoChangesToSomethingElseNoLongerSits) {
  alice.click(boat());
  // Attaches her to a cart without going through the boat, which has to notice by itself and clear
  // its mark.
  alice->set_attach(*core().objects.add_entity({0, 3, 0}, "railcart:cart_entity"), {});
  step();
  EXPECT_FALSE(module<base::Base>().player_attached["alice"]);
}

TEST_F(Boating, AnIdleBoatBecomesAnItemAndNoBoatIsLostToARefusedSpawn) {
  world().refuse_spawns(true);
  alice.wield("boats:boat");
  alice.click({0, 0, 0});
  EXPECT_EQ(alice.wielded(), "boats:boat");
  // The boat's idle time is over, but its item cannot spawn yet. It has to wait, and the item
  // appears once spawning is allowed.
  wait(31);
  world().refuse_spawns(false);
  step();
  EXPECT_THAT(dropped_items(), ElementsAre("boats:boat"));
}

}  // namespace
}  // namespace loam
