// The zombie and its rotten flesh.
#include "builtin/game/eating.h"
#include "mobs_monster/monsters.h"

namespace loam::mobs_monster {

void register_zombie(Mobs& mobs) {
  const std::string name = "mobs_monster:zombie", flesh = "mobs_monster:rotten_flesh";
  // undead() sets no textures, health, damage or drops, so they are filled in here, before the
  // definition is moved into register_mob().
  MobDefinition zombie = undead();
  zombie.textures = {{"mobs_zombie.png"}};
  zombie.sounds.random = "mobs_zombie.1";
  zombie.hp_min = 15;
  zombie.hp_max = 25;
  zombie.damage = 2;
  zombie.drops = {{flesh, 1, 1}, {flesh, 2, 1}, {flesh, 2, 1}};

  mobs.register_mob(name, std::move(zombie));
  spawn_in_gloom(mobs, name, 10, 7000);
  mobs.register_egg(name, {.description = "Zombie", .background = "zombie_head.png"});
  mobs.alias_mob("mobs:zombie", name);

  // One string serves the drops above and this registration, so the two cannot drift apart. It
  // bears this mod's own prefix and needs no leading colon, unlike the cobweb.
  mobs.core.register_craftitem(flesh, {
                                          .description = "Rotten Flesh",
                                          .inventory_image = "mobs_rotten_flesh.png",
                                          .on_use = item_eat(mobs.core, 1),
                                      });
  mobs.alias_mob("mobs:rotten_flesh", flesh);
}

}  // namespace loam::mobs_monster
