// The dog: it fights monsters, and takes orders from its owner. It never spawns by itself.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

/// It climbs whole nodes only to keep up with its owner.
constexpr double FOLLOWING_STEPHEIGHT = 1.1, IDLE_STEPHEIGHT = 0.6;

void click_dog(Mob& dog, Player& clicker) {
  if (dog.mobs().feed_tame(dog, clicker, {.feed_count = 6})) return;
  if (take_order(dog, clicker, dog.kind.walk_velocity))
    dog.set_stepheight(dog.order == Order::follow ? FOLLOWING_STEPHEIGHT : IDLE_STEPHEIGHT);
  else
    dog.mobs().capture_mob(dog, clicker, owner_only(0, 0, 80));
}

MobDefinition dog() {
  MobDefinition dog = canine();
  dog.type = MobType::npc;
  dog.attack_monsters = true;
  dog.textures = {{"mobs_dog.png"}};
  dog.run_velocity = 4;
  dog.view_range = 15;
  dog.hp_min = 15;
  dog.hp_max = 25;
  dog.damage = 4;
  dog.fall_damage = 5;
  dog.on_rightclick = click_dog;
  return dog;
}

}  // namespace

void register_dog(Mobs& mobs) {
  register_animal(mobs, "dog", {.description = "Dog", .background = "wool_brown.png", .addegg = true}, dog());
}

}  // namespace loam::mobs_animal
