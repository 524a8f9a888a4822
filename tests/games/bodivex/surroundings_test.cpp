/*
 * Changes the nodes around a standing player and checks what they do to speed, health and sounds.
 * The effects come with time, so each change is followed by a wait before the result is read. The
 * last test adds a node of its own that is told who stands on it.
 */
#include "bodivex/bodivex.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

// The column in which Alice stands from the start, so replacing these nodes affects her without a
// move.
constexpr NodePos GROUND{0, 0, -8}, FEET{0, 1, -8}, HEAD{0, 2, -8};

using Surroundings = Scene;

TEST_F(Surroundings, TheGroundSetsThePace) {
  struct Case {
    const char *ground, *feet;
    double speed;
  };
  // Water at the feet undoes the gain from ice, 1.4 to 1, but does not lift the 0.6 of snow.
  for (const Case& scene : {Case{"default:ice", "air", 1.4},
                            {"default:snowblock", "air", 0.6},
                            {"default:snowblock", "default:water_source", 0.6},
                            {"default:ice", "default:water_source", 1}}) {
    put(GROUND, scene.ground);
    put(FEET, scene.feet);
    wait(2);
    EXPECT_DOUBLE_EQ(alice->get_physics_override().speed, scene.speed) << scene.ground << " " << scene.feet;
  }
}

TEST_F(Surroundings, OnlyASolidNodeSuffocatesAndItIsHeard) {
  put(HEAD, "default:glass");
  wait(1);
  put(HEAD, "default:stone");
  wait(2.1);
  alice.grant("noclip");
  wait(1);
  // Glass cost nothing, stone took 2 health twice in 2.1 seconds, and noclip stopped it: 20 - 4 =
  // 16.
  EXPECT_EQ(alice->get_hp(), 16);
  // Healing is a change of health too, but must not add a third hurt sound.
  alice->set_hp(20);
  step();
  EXPECT_THAT(sounds, Contains("hurt").Times(2));
}

TEST_F(Surroundings, ACactusHurtsWhatTouchesItNearAPlayer) {
  put({1, 0, -8}, "default:sand");
  put({1, 1, -8}, "default:cactus");
  // 1.2 nodes from the cactus nothing happens; at 0.8 it takes 2.
  alice.move({-0.2, 0.5, -8});
  wait(1);
  EXPECT_EQ(alice->get_hp(), 20);
  alice.move({0.2, 0.5, -8});
  wait(1);
  EXPECT_EQ(alice->get_hp(), 18);
}

TEST_F(Surroundings, NothingHurtsAPlayerInAWorldWithoutDamage) {
  set("enable_damage", "false");
  put(HEAD, "default:stone");
  put({1, 0, -8}, "default:sand");
  put({1, 1, -8}, "default:cactus");
  alice.move({0.2, 0.5, -8});
  wait(2);
  EXPECT_EQ(alice->get_hp(), 20);
}

TEST_F(Surroundings, ANodeHearsOfBeingStoodOn) {
  Names walkers;
  test_module = [&](Core& core) {
    const auto note = [&](Vec3, const ItemDefinition&, Player& player) { walkers.push_back(player.name()); };
    core.register_node("test:plate", {.extras = {bodivex::WalkOver{note}}});
  };
  put(GROUND, "test:plate");
  // A node without a definition counts as air, so it must not suffocate her.
  put(HEAD, "no:such_node");
  wait(2);
  // Two seconds give two calls, one for each second.
  EXPECT_THAT(walkers, ElementsAre("alice", "alice"));
  EXPECT_EQ(module<bodivex::Bodivex>().players["alice"].nod_head, "air");
  EXPECT_EQ(alice->get_hp(), 20);
}

}  // namespace
}  // namespace loam
