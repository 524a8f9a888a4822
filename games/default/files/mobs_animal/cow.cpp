// The cow, its milk, and the cheese made from that.
#include "builtin/game/eating.h"
#include "builtin/game/item_entity.h"
#include "default/sounds.h"
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

// What click_cow() looks for in the hand, what drinking the milk leaves, and what cooking it gives
// back, so a bucket outlasts its milk.
constexpr char EMPTY_BUCKET[] = "bucket:bucket_empty";
constexpr char MILK[] = "mobs:bucket_milk";

// The caller has checked that the milker holds an empty bucket. Nothing here asks who owns the
// cow, unlike the shearing of a sheep.
void milk(Mob& cow, Player& milker) {
  Core& core = cow.core();
  if (cow.child) return;
  if (cow.gotten) return core.players.chat_send_player(milker.name(), "Cow already milked!");

  // The stack is a copy, so it must be put back for the loss of a bucket to count. That happens
  // before the milk is added: a lone bucket then leaves its slot free for the full one.
  ItemStack buckets = milker.get_wielded_item();
  buckets.take_item();
  milker.set_wielded_item(std::move(buckets));
  // add_item returns whatever found no room. Milk does not stack, so ten buckets in an otherwise
  // full inventory leave nine in their slot, and the milk drops at the cow instead.
  spawn_item(core, cow.pos().raised(0.5), milker.get_inventory().add_item("main", MILK));
  cow.gotten = true;
}

// A step that uses up the click ends it: food first, then protection, then capture. Only a click
// that none of them took is tested for a bucket.
void click_cow(Mob& cow, Player& clicker) {
  Mobs& mobs = cow.mobs();
  if (feed_ruminant(cow, clicker) || mobs.protect(cow, clicker)) return;
  if (mobs.capture_mob(cow, clicker, owner_only(0, 5, 60))) return;
  if (clicker.get_wielded_item().name() == EMPTY_BUCKET) milk(cow, clicker);
}

MobDefinition cow() {
  // The last number of each meal is a height relative to the cow's position. The box starts at
  // -0.01, so that position lies at the feet: grass is eaten at 0, and the turf beneath it at -1.
  return {
      .type = MobType::animal,
      .attack_type = AttackType::dogfight,
      .visual = Visual::mesh,
      .mesh = "mobs_cow.b3d",
      .textures = {{"mobs_cow.png"}, {"mobs_cow2.png"}, {"mobs_cow3.png"}},
      .collisionbox = {-0.9, -0.01, -0.9, 0.9, 1.65, 0.9},
      .animation = {.clips = {{"stand", 0, 30}, {"walk", 35, 65}, {"run", 105, 135}, {"punch", 70, 100}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_cow"},
      .jump_height = 6,
      .view_range = 8,
      .reach = 2,
      .fear_height = 2,
      .pushable = true,
      .hp_min = 8,
      .hp_max = 12,
      .damage = 2,
      .lava_damage = 5,
      .drops = {{"mobs:meat_raw", 1, 1},
                {"mobs:meat_raw", 2, 1},
                {"mobs:meat_raw", 2, 1},
                {"mobs:leather", 2, 1},
                {"mobs:leather", 2, 1}},
      .follow = {"farming:wheat", "default:grass"},
      .replace_rate = 10,
      .replace_what = Meals{{"group:grass", "air", 0}, {"default:dirt_with_grass", "default:dirt", -1}},
      .on_rightclick = click_cow,
      .on_replace = ruminate,
  };
}

void register_dairy(Core& core) {
  core.register_craftitem(":mobs:bucket_milk", {
                                                   .description = "Bucket of Milk",
                                                   .inventory_image = "mobs_bucket_milk.png",
                                                   .stack_max = 1,
                                                   .groups = {{"food_milk", 1}, {"flammable", 3}},
                                                   .on_use = item_eat(core, 8, EMPTY_BUCKET),
                                               });
  core.register_craftitem(":mobs:cheese", {
                                              .description = "Cheese",
                                              .inventory_image = "mobs_cheese.png",
                                              .groups = {{"food_cheese", 1}, {"flammable", 2}},
                                              .on_use = item_eat(core, 4),
                                          });
  core.register_node(":mobs:cheeseblock", {
                                              .description = "Cheese Block",
                                              .tiles = {"mobs_cheeseblock.png"},
                                              .is_ground_content = false,
                                              .groups = {{"crumbly", 3}},
                                              .sounds = base::node_sound_dirt_defaults(),
                                          });

  // Without the replacement the bucket would be lost along with the milk.
  core.register_craft(
      Cooking{.output = "mobs:cheese", .recipe = MILK, .cooktime = 5, .replacements = {{MILK, EMPTY_BUCKET}}});
  // Three rows of three take 9 cheeses for a block, and the last recipe gives 9 back, so nothing
  // is lost either way.
  const Names row(3, "mobs:cheese");
  core.register_craft(Shaped{.output = "mobs:cheeseblock", .recipe = {row, row, row}});
  core.register_craft(Shaped{.output = "mobs:cheese 9", .recipe = {{"mobs:cheeseblock"}}});
}

}  // namespace

void register_cow(Mobs& mobs) {
  register_animal(mobs, "cow", {.description = "Cow", .background = "default_grass.png", .addegg = true}, cow());
  spawn_by_day(mobs, "cow", 5, 10000);
  register_dairy(mobs.core);
}

}  // namespace loam::mobs_animal
