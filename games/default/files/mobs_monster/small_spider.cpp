// The small spider: a spider of a third the size, which never seeks a fight but fights back, and which peaceful
// worlds keep.
#include "mobs_monster/monsters.h"

namespace loam::mobs_monster {
namespace {

MobDefinition small_spider() {
  MobDefinition small = spider();
  small.type = MobType::animal;
  small.visual_size = {0.3, 0.3};
  small.collisionbox = {-0.23, -0.01, -0.23, 0.23, 0.2, 0.23};
  small.view_range = 10;
  small.hp_min = 5;
  small.hp_max = 10;
  small.damage = 1;
  small.drops = {{"farming:string", 1, 1}};
  return small;
}

}  // namespace

void register_small_spider(Mobs& mobs) {
  const std::string name = "mobs_monster:small_spider";
  mobs.register_mob(name, small_spider());
  spawn_in_gloom(mobs, name, LIGHT_SUN, 10000, {"default:snow"});
}

}  // namespace loam::mobs_monster
