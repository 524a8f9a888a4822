// The bunny: its coat matches the ground that it was born on, and a lava orb turns it evil.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// Well above the 1 to 4 that the definition gives a bunny.
constexpr double EVIL_HEALTH = 20;

struct Coat {
  // Refers to a set kept elsewhere. The coats stay bound inside on_spawn, so that set must live as
  // long as the definition.
  const NodeSet& ground;
  std::string texture;
};

/// The first that fits is taken.
std::vector<Coat> coats(Content& content) {
  // The order decides on mixed ground: with both snow and gravel in reach, the bunny turns white.
  return {
      {content.node_set({"default:snow", "default:snowblock", "default:dirt_with_snow"}), "mobs_bunny_white.png"},
      {content.node_set(Names{"default:desert_sand", "default:desert_stone"}), "mobs_bunny_brown.png"},
      {content.node_set(Names{"default:stone", "default:gravel"}), "mobs_bunny_grey.png"},
  };
}

bool match_ground(const std::vector<Coat>& coats, Mob& bunny) {
  for (const Coat& coat : coats) {
    // Searches around the node below the bunny, one node each way, so ground beside it can count
    // as well.
    if (!bunny.mobs().node_within(bunny.pos().raised(-1), 1, coat.ground)) continue;
    // Set as the base texture so that the coat lasts; update_looks then puts it on. Where no coat
    // fits, the bunny keeps the texture it has.
    bunny.base_texture = {coat.texture};
    bunny.update_looks();
    break;
  }
  return true;
}

void turn_evil(Mob& bunny) {
  // Not its base texture, so the look does not outlast an unloading.
  bunny.object().edit_properties().textures = {"mobs_bunny_evil.png"};
  // The type and the passive flag must change together, since the definition makes a bunny a
  // passive animal. The attack type and the damage of 5 are already in the definition.
  bunny.type = MobType::monster;
  bunny.health = EVIL_HEALTH;
  bunny.passive = false;
}

void click_bunny(Mob& bunny, Player& clicker) {
  Mobs& mobs = bunny.mobs();
  // Feeding, protecting and capturing come first, and each ends the click if it used it. The orb
  // is looked at last.
  if (mobs.feed_tame(bunny, clicker, {.feed_count = 4}) || mobs.protect(bunny, clicker)) return;
  if (mobs.capture_mob(bunny, clicker, owner_only(30, 50, 80))) return;
  if (clicker.get_wielded_item().name() != "mobs:lava_orb") return;
  // Reached only with an orb in hand, so no other item is used up.
  mobs.use_up_wielded(clicker);
  turn_evil(bunny);
}

// The coats are built once, at registration, and bind_front keeps them for every later spawn.
MobDefinition bunny(Content& content) {
  return {
      .type = MobType::animal,
      .attack_type = AttackType::dogfight,
      .passive = true,
      .runaway = true,
      .visual = Visual::mesh,
      .mesh = "mobs_bunny.b3d",
      .textures = {{"mobs_bunny_grey.png"}, {"mobs_bunny_brown.png"}, {"mobs_bunny_white.png"}},
      .collisionbox = {-0.268, -0.5, -0.268, 0.268, 0.167, 0.268},
      .animation = {.clips = {{"stand", 1, 15}, {"walk", 16, 24}, {"punch", 16, 24}}},
      .stepheight = 0.6,
      .jump_height = 6,
      .view_range = 8,
      .reach = 1,
      .fear_height = 2,
      .hp_min = 1,
      .hp_max = 4,
      .damage = 5,
      .water_damage = 1,
      .lava_damage = 4,
      .drops = {{"mobs:meat_raw", 1, 1}},
      .follow = {"farming:carrot", "garden:carrot", "default:grass"},
      .replace_rate = 10,
      .replace_what = Names{"farming:carrot_7", "farming:carrot_8", "garden:carrot_plant"},
      .replace_with = "air",
      .on_rightclick = click_bunny,
      .on_spawn = std::bind_front(match_ground, coats(content)),
  };
}

}  // namespace

void register_bunny(Mobs& mobs) {
  register_animal(mobs, "bunny", {.description = "Bunny", .background = "mobs_bunny_inv.png"},
                  bunny(mobs.core.content));
  // These nodes replace open_ground, so no bunny appears on sand. No coat lists dirt_with_grass: a
  // bunny born there keeps its texture unless other listed ground is in reach.
  spawn_by_day(mobs, "bunny", 10, 8000,
               {"default:snow", "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass"});
}

}  // namespace loam::mobs_animal
