// The wolf: it fights back as a pack, and two pieces of meat make a dog of it.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

void become_dog(Mob& wolf, const Player& master) {
  // The dog is added first, so that a failure here leaves the wolf in place.
  Mob* dog = wolf.mobs().add_mob(wolf.pos(), "mobs_animal:dog");
  if (!dog) return;
  dog->owner = master.name();
  dog->tamed = true;
  dog->following = master.ref();
  dog->order = Order::follow;
  wolf.object().remove();
}

// The first piece of meat brings food to 1. The second reaches the feed_count of 2, which sets
// food back to 0, and that zero after a feeding is the sign to change. A pup can be fed too, but
// stays a wolf. Capture is tried only when the click fed nothing.
void click_wolf(Mob& wolf, Player& clicker) {
  if (!wolf.mobs().feed_tame(wolf, clicker, {.feed_count = 2, .breed = false}))
    wolf.mobs().capture_mob(wolf, clicker, {.chance_hand = 0, .chance_net = 0, .chance_lasso = 80});
  else if (wolf.food == 0 && !wolf.child)
    become_dog(wolf, clicker);
}

MobDefinition wolf() {
  MobDefinition wolf = canine();
  wolf.type = MobType::animal;
  wolf.textures = {{"mobs_wolf.png"}};
  wolf.run_velocity = 3;
  wolf.view_range = 7;
  wolf.hp_min = 8;
  wolf.hp_max = 10;
  wolf.damage = 2;
  wolf.fall_damage = 4;
  wolf.on_rightclick = click_wolf;
  return wolf;
}

}  // namespace

MobDefinition canine() {
  // Type, textures, running speed, sight, health, damage, fall damage and the click are left for
  // wolf() and dog() to fill in. A change to anything set here reaches both.
  return {
      .attack_type = AttackType::dogfight,
      .group_attack = true,
      .visual = Visual::mesh,
      .mesh = "mobs_wolf.x",
      .collisionbox = {-0.4, -0.01, -0.4, 0.4, 1, 0.4},
      .animation = {.speed_normal = 20,
                    .clips = {{"stand", 10, 20}, {"walk", 75, 100}, {"run", 100, 130}, {"punch", 135, 155}}},
      .makes_footstep_sound = true,
      .sounds = {.war_cry = "mobs_wolf_attack", .death = "mobs_wolf_attack"},
      .jump = false,
      .walk_velocity = 2,
      .walk_chance = 75,
      .reach = 2,
      .fear_height = 4,
      .pathfinding = Pathfinding::search,
      .lava_damage = 5,
      .follow = {"mobs:meat_raw"},
  };
}

void register_wolf(Mobs& mobs) {
  register_animal(mobs, "wolf", {.description = "Wolf", .background = "wool_grey.png", .addegg = true}, wolf());
  spawn_by_day(mobs, "wolf", 0, 15000);
}

}  // namespace loam::mobs_animal
