// The chicken, which now and then lays an egg, and its meat.
#include "builtin/game/eating.h"
#include "builtin/game/item_entity.h"
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

constexpr double LAYING_SECONDS = 10;
// One try in a hundred, with a try every 10 seconds, makes about one egg in 1000 seconds for a
// grown hen.
constexpr int LAYING_CHANCE = 100;

// The laying timer of one chicken. It is written by save and read back by the constructor, so a
// reloaded hen goes on from where it was.
struct Hen final : OwnState {
  static constexpr std::string_view KEY = "egg_timer";

  // A missing or non-numeric value starts at 0, and a negative one is raised to 0 so that it
  // cannot put off the next try.
  explicit Hen(const Record& saved) : egg_timer(std::max(0.0, saved[KEY].number().value_or(0))) {}
  void save(Record& saved) const override { saved.set(KEY, egg_timer); }

  double egg_timer;
};

// Adds up time until a try is due, then rolls for an egg. It returns true on every path, whether
// or not an egg was laid.
bool lay_eggs(Mob& chicken, double dtime) {
  // Must be a reference: a copy would lose the added time at the end of the call.
  double& egg_timer = chicken.own<Hen>().egg_timer;
  egg_timer += dtime;
  if (egg_timer < LAYING_SECONDS) return true;
  // The remainder is dropped, so a single step of 25 seconds gives one try, not two.
  egg_timer = 0;

  Core& core = chicken.core();
  // A chick's timer runs and resets like a hen's, but its tries come to nothing.
  if (!chicken.child && core.random.one_in(LAYING_CHANCE)) {
    spawn_item(core, chicken.pos(), "mobs:egg");
    core.effects.sound_play("default_place_node_hard", {.pos = chicken.pos(), .max_hear_distance = 5});
  }
  return true;
}

void click_chicken(Mob& chicken, Player& clicker) {
  Mobs& mobs = chicken.mobs();
  // Capture is tried last, when the click neither fed nor protected the chicken.
  if (mobs.feed_tame(chicken, clicker, {.feed_count = 8}) || mobs.protect(chicken, clicker)) return;
  mobs.capture_mob(chicken, clicker, owner_only(30, 50, 80));
}

// The chick uses the same texture as the hen. Fall damage is 0, so a drop does not hurt it.
MobDefinition chicken() {
  return {
      .type = MobType::animal,
      .passive = true,
      .runaway = true,
      .visual = Visual::mesh,
      .mesh = "mobs_chicken.b3d",
      .textures = {{"mobs_chicken.png"}},
      .child_texture = {"mobs_chicken.png"},
      .collisionbox = {-0.35, -0.01, -0.35, 0.35, 0.75, 0.35},
      .animation = {.clips = {{"stand", 0, 20}, {"walk", 20, 40}, {"run", 60, 80}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_chicken"},
      .run_velocity = 3,
      .fear_height = 5,
      .fall_speed = -8,
      .hp_min = 3,
      .hp_max = 6,
      .lava_damage = 5,
      .fall_damage = 0,
      .drops = {{"mobs:chicken_raw", 1, 1}},
      .follow = {"farming:seed_wheat"},
      .on_rightclick = click_chicken,
      .do_custom = lay_eggs,
  };
}

void register_chicken_meat(Core& core) {
  // The leading colon is not part of the name, as the recipe below shows. It lets the item be
  // registered under a prefix other than this mod's own.
  core.register_craftitem(":mobs:chicken_raw",
                          {
                              .description = "Raw Chicken",
                              .inventory_image = "mobs_chicken_raw.png",
                              .groups = {{"food_meat_raw", 1}, {"food_chicken_raw", 1}, {"flammable", 2}},
                              .on_use = item_eat(core, 2),
                          });
  core.register_craftitem(":mobs:chicken_cooked",
                          {
                              .description = "Cooked Chicken",
                              .inventory_image = "mobs_chicken_cooked.png",
                              .groups = {{"food_meat", 1}, {"food_chicken", 1}, {"flammable", 2}},
                              .on_use = item_eat(core, 6),
                          });
  // Cooking raises the food value from 2 to 6.
  core.register_craft(Cooking{.output = "mobs:chicken_cooked", .recipe = "mobs:chicken_raw"});
}

}  // namespace

void register_chicken(Mobs& mobs) {
  register_animal(mobs, "chicken", {.description = "Chicken", .background = "mobs_chicken_inv.png"}, chicken());
  spawn_by_day(mobs, "chicken", 5, 8000);
  // The raw meat is what the chicken's drops name, so the two must keep the same item name.
  register_chicken_meat(mobs.core);
}

}  // namespace loam::mobs_animal
