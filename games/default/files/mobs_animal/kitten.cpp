// The kitten: slow, shy of water, and easy to pick up.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// Food comes first, then protection; either one ends the click, and capture gets what is left. Its
// result is dropped because nothing follows it.
void click_kitten(Mob& kitten, Player& clicker) {
  Mobs& mobs = kitten.mobs();
  if (mobs.feed_tame(kitten, clicker, {.feed_count = 4}) || mobs.protect(kitten, clicker)) return;
  mobs.capture_mob(kitten, clicker, owner_only(50, 50, 90));
}

MobDefinition kitten() {
  // Without jumping, a step height of 0.6 lets it up half a node but not a full one. It has no
  // punch clip, since being passive it runs from a blow instead of returning it.
  return {
      .type = MobType::animal,
      .passive = true,
      .runaway = true,
      .visual = Visual::mesh,
      .mesh = "mobs_kitten.b3d",
      .textures = {{"mobs_kitten_striped.png"},
                   {"mobs_kitten_splotchy.png"},
                   {"mobs_kitten_ginger.png"},
                   {"mobs_kitten_sandy.png"}},
      .visual_size = {0.5, 0.5},
      .collisionbox = {-0.3, -0.3, -0.3, 0.3, 0.1, 0.3},
      .animation = {.speed_normal = 42, .clips = {{"stand", 97, 192}, {"walk", 0, 96}}},
      .sounds = {.random = "mobs_kitten"},
      .stepheight = 0.6,
      .jump = false,
      .walk_velocity = 0.6,
      .walk_chance = 15,
      .view_range = 8,
      .fear_height = 3,
      .hp_min = 8,
      .hp_max = 10,
      .water_damage = 1,
      .lava_damage = 5,
      .drops = {{"farming:string", 1, 1}},
      .follow = {"mobs_animal:rat", "default:fish_raw"},
      .on_rightclick = click_kitten,
  };
}

}  // namespace

void register_kitten(Mobs& mobs) {
  register_animal(mobs, "kitten", {.description = "Kitten", .background = "mobs_kitten_inv.png"}, kitten());
  // The 10 is the least light, twice what a cow asks for.
  spawn_by_day(mobs, "kitten", 10, 10000);
}

}  // namespace loam::mobs_animal
