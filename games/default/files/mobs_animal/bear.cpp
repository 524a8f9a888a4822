// The bear: it fights monsters, and takes orders from its owner.
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// Used both in the definition and in take_order, so a bear that stops following goes back to the
// speed it was registered with.
constexpr double WALK_VELOCITY = 1;

void click_bear(Mob& bear, Player& clicker) {
  // The first step that uses the click ends it: food is tried, then an order, and capture is left
  // for a click that neither wanted.
  if (bear.mobs().feed_tame(bear, clicker, {.feed_count = 10}) || take_order(bear, clicker, WALK_VELOCITY)) return;
  // With 0 for the hand and the net, the lasso is the one tool with a chance, 80 percent.
  bear.mobs().capture_mob(bear, clicker, owner_only(0, 0, 80));
}

// Being an npc with attack_monsters set is what turns it against monsters. The plants in
// replace_what give way to air, so a bear near a berry patch thins it out.
MobDefinition bear() {
  return {
      .type = MobType::npc,
      .attack_type = AttackType::dogfight,
      .attack_monsters = true,
      .visual = Visual::mesh,
      .mesh = "mobs_bear.b3d",
      .textures = {{"mobs_bear.png"}},
      .collisionbox = {-0.5, -0.01, -0.5, 0.5, 1.49, 0.5},
      .animation = {.clips = {{"stand", 0, 30}, {"walk", 35, 65}, {"run", 105, 135}, {"punch", 70, 100}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_bear", .attack = "mobs_bear_angry"},
      .jump = false,
      .walk_velocity = WALK_VELOCITY,
      .run_velocity = 3,
      .walk_chance = 75,
      .view_range = 14,
      .fear_height = 4,
      .pathfinding = Pathfinding::search,
      .hp_min = 10,
      .hp_max = 15,
      .damage = 4,
      .lava_damage = 10,
      .fall_damage = 5,
      .drops = {{"mobs:meat_raw", 1, 1},
                {"mobs:meat_raw", 1, 1},
                {"mobs:meat_raw", 2, 1},
                {"mobs:meat_raw", 2, 1},
                {"mobs:leather", 1, 1},
                {"mobs:leather", 2, 1}},
      .follow = {"farming:blueberries", "farming:raspberries"},
      .replace_rate = 20,
      .replace_what = Names{"farming:blueberry_4", "farming:raspberry_4"},
      .replace_with = "air",
      .on_rightclick = click_bear,
  };
}

}  // namespace

void register_bear(Mobs& mobs) {
  register_animal(mobs, "bear", {.description = "Bear", .background = "wool_brown.png", .addegg = true}, bear());
  // A minimum light of 0 rules out no spot for being dark, though the day rule still holds. No
  // nodes are given, so it appears on open_ground.
  spawn_by_day(mobs, "bear", 0, 15000);
}

}  // namespace loam::mobs_animal
