// The pig: hit one, and the whole herd comes for you.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

/// The capture is tried even after a feeding.
void click_pig(Mob& pig, Player& clicker) {
  // Feeding has to come first: if this click tames the pig, the capture below already meets a
  // tamed one.
  pig.mobs().feed_tame(pig, clicker, {.feed_count = 8});
  pig.mobs().capture_mob(pig, clicker, owner_only(0, 5, 50));
}

MobDefinition pig() {
  // The box reaches from -1 to 0.1, so the pig's position lies a node above its feet, near the top
  // of its back. Whatever is measured from that position, such as a spot on the ground, has to
  // allow for this.
  return {
      .type = MobType::animal,
      .attack_type = AttackType::dogfight,
      .group_attack = true,
      .visual = Visual::mesh,
      .mesh = "mobs_pig.x",
      .textures = {{"mobs_pig.png"}},
      .collisionbox = {-0.4, -1, -0.4, 0.4, 0.1, 0.4},
      .animation = {.speed_normal = 20, .clips = {{"stand", 0, 60}, {"walk", 61, 80}, {"punch", 90, 110}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_pig", .attack = "mobs_pig_angry"},
      .walk_velocity = 2,
      .run_velocity = 3,
      .reach = 2,
      .fear_height = 2,
      .hp_min = 5,
      .hp_max = 15,
      .damage = 2,
      .lava_damage = 5,
      .drops = {{"mobs:pork_raw", 1, 1}, {"mobs:pork_raw", 2, 1}, {"mobs:pork_raw", 2, 1}},
      .follow = {"default:apple", "farming:potato"},
      .on_rightclick = click_pig,
  };
}

}  // namespace

void register_pig(Mobs& mobs) {
  // The short name gains the prefix "mobs_animal:" on registration; spawn_by_day() takes the same
  // short form.
  register_animal(mobs, "pig", {.description = "Pig", .background = "wool_pink.png", .addegg = true}, pig());
  spawn_by_day(mobs, "pig", 5, 15000);
}

}  // namespace loam::mobs_animal
