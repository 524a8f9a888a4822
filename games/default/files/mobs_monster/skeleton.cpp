// The skeleton: frailer than the zombie, and a source of bones.
#include "mobs_monster/monsters.h"

namespace loam::mobs_monster {

void register_skeleton(Mobs& mobs) {
  const std::string name = "mobs_monster:skeleton";
  MobDefinition skeleton = undead();
  skeleton.textures = {{"mobs_skeleton.png"}};
  skeleton.sounds.random = "mobs_skeleton";
  skeleton.hp_min = 10;
  skeleton.hp_max = 15;
  skeleton.damage = 1;
  skeleton.drops = {{"default:bone", 2, 1}, {"default:bone", 2, 1}};

  mobs.register_mob(name, std::move(skeleton));
  spawn_in_gloom(mobs, name, 10, 7000);
  mobs.alias_mob("mobs:skeleton", name);
}

}  // namespace loam::mobs_monster
