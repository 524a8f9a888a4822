/*
 * Sets up the four creatures of this mod and holds what they share. load() calls the registration
 * of each kind, which in turn calls spawn_in_gloom() for its spawn rule. Skeleton and zombie both
 * start from undead() and add their own looks, health, damage and drops.
 */
#include "mobs_monster/monsters.h"

namespace loam::mobs_monster {

void load(Core&, Mobs& mobs) {
  register_skeleton(mobs);
  register_spider(mobs);
  register_small_spider(mobs);
  register_zombie(mobs);
}

void spawn_in_gloom(Mobs& mobs, std::string name, int max_light, double chance, const Names& more_nodes) {
  Names nodes{"default:dirt",   "default:sandstone",  "default:sand",           "default:redsand",
              "default:stone",  "default:snowblock",  "default:dirt_with_snow", "default:dirt_with_grass",
              "default:cobble", "default:mossycobble"};
  // These extend the common list and do not replace it: the small spider gets snow besides the ten
  // nodes above.
  nodes.insert(nodes.end(), more_nodes.begin(), more_nodes.end());
  mobs.spawn({
      .name = std::move(name),
      .nodes = std::move(nodes),
      .max_light = max_light,
      .chance = chance,
      .min_height = -50,
  });
}

MobDefinition undead() {
  // Walking and running share one speed and the same frames, so an attack does not quicken the
  // pace.
  return {
      .type = MobType::monster,
      .attack_type = AttackType::dogfight,
      .group_attack = true,
      .visual = Visual::mesh,
      .mesh = "mobs_zombie.b3d",
      .collisionbox = {-0.25, -1, -0.3, 0.25, 0.75, 0.3},
      .animation = {.speed_normal = 10, .clips = {{"stand", 0, 79}, {"walk", 168, 188}, {"run", 168, 188}}},
      .makes_footstep_sound = true,
      .sounds = {.war_cry = "mobs_zombie.3",
                 .attack = "mobs_zombie.2",
                 .damage = "mobs_zombie_hit",
                 .death = "mobs_zombie_death"},
      .jump = false,
      .walk_velocity = 0.5,
      .run_velocity = 0.5,
      .walk_chance = 75,
      .view_range = 15,
      .reach = 2,
      .light_damage = 1,
      .lava_damage = 10,
  };
}

}  // namespace loam::mobs_monster
