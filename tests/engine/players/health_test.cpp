/*
 * Follows a player's health through drowning, burning nodes, punches, death and respawn. The
 * fixture registers the harmful nodes, the tests put them where alice stands, and wait() lets the
 * damage add up.
 */
#include "tests/engine/engine_scene.h"

namespace loam {
namespace {

class PlayerHealth : public EngineScene {
 protected:
  PlayerHealth() {
    register_more = [](Core& core) {
      core.register_node("test:water", {.walkable = false, .drowning = 1});
      core.register_node("test:embers", {.walkable = false, .damage_per_second = 3});
    };
  }
};

TEST_F(PlayerHealth, BreathRunsOutBeforeHealthAndComesBackInAir) {
  put({0, 2, -8}, "test:water");
  wait(22);
  EXPECT_EQ(alice->get_breath(), 0);
  EXPECT_EQ(alice->get_hp(), 20);
  // Once breath is gone, four seconds cost 2 hp.
  wait(4);
  EXPECT_EQ(alice->get_hp(), 18);

  put({0, 2, -8}, "air");
  wait(6);
  EXPECT_EQ(alice->get_breath(), PLAYER_MAX_BREATH);
}

TEST_F(PlayerHealth, NodesAndPunchesHurtOnlyWithDamageOn) {
  put({0, 1, -8}, "test:embers");
  bob.wield("test:pick");
  // "true" has to come first: it takes 6 hp by embers and 4 by the punch, leaving 10. The second
  // round starts from those 10 and must not change them.
  for (const char* damage : {"true", "false"}) {
    set("enable_damage", damage);
    wait(2);
    bob.punch(alice.player());
    EXPECT_EQ(alice->get_hp(), 20 - 2 * 3 - 4) << damage;
  }
}

TEST_F(PlayerHealth, APlayerDiesOnceCannotActAndRespawnsEvenAfterRejoining) {
  set("static_spawnpoint", "100,7,0");
  int deaths = 0;
  core().register_on_dieplayer([&](Player&) { ++deaths; });
  put({0, 0, 0}, "test:stone");
  EXPECT_TRUE(alice.client().respawn());

  alice->set_hp(-5);
  // She is already dead, so this must not count as a second death.
  alice->set_hp(0);
  EXPECT_EQ(alice.punch(NodePos{}), "alice is dead");
  alice.leave();
  // Drops the form shown at death, so the one counted below comes from joining again.
  forms.clear();
  alice.join();
  EXPECT_THAT(forms, SizeIs(1));

  EXPECT_FALSE(alice.client().respawn());
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(alice->get_hp(), 20);
  EXPECT_EQ(alice->get_pos(), (Vec3{100, 7, 0}));
}

}  // namespace
}  // namespace loam
