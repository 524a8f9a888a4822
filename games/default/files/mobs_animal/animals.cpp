/*
 * Loads the animals one after another and holds the steps that their own files share. Registration
 * and spawning both build the full name from a short one, so an animal must pass the same short
 * name to each. Click handlers try the helpers in turn, and a helper that returns true has used up
 * the click. Feeding and grazing work on one count in the mob, and renew its produce through the
 * same flag.
 */
#include "mobs_animal/animals.h"

namespace loam::mobs_animal {
namespace {

constexpr double FOLLOWING_VELOCITY = 3;

Names open_ground() {
  return {"default:dirt",      "default:sand",           "default:redsand",        "default:snow",
          "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass"};
}

void renew_produce(Mob& mob) {
  // The exchange clears the flag and tells whether it was set, so the looks are redone only when
  // produce had been taken.
  if (std::exchange(mob.gotten, false)) mob.update_looks();
}

}  // namespace

void load(Core&, Mobs& mobs) {
  register_bear(mobs);
  register_bunny(mobs);
  register_chicken(mobs);
  register_chicken_egg(mobs);
  register_cow(mobs);
  register_wolf(mobs);
  register_dog(mobs);
  register_kitten(mobs);
  register_pig(mobs);
  register_sheep(mobs);
}

void register_animal(Mobs& mobs, std::string_view short_name, const EggDefinition& egg, MobDefinition definition) {
  const std::string name = concat("mobs_animal:", short_name);
  mobs.register_mob(name, std::move(definition));
  mobs.register_egg(name, egg);
  mobs.alias_mob(concat("mobs:", short_name), name);
}

void spawn_by_day(Mobs& mobs, std::string_view short_name, int min_light, double chance, Names nodes) {
  mobs.spawn({
      .name = concat("mobs_animal:", short_name),
      .nodes = nodes.empty() ? open_ground() : std::move(nodes),
      .min_light = min_light,
      .chance = chance,
      .min_height = 0,
      .day_toggle = true,
  });
}

CaptureRules owner_only(int hand, int net, int lasso) {
  return {.chance_hand = hand, .chance_net = net, .chance_lasso = lasso, .force_take = false};
}

bool take_order(Mob& mob, const Player& clicker, double usual_walk_velocity) {
  // Refusing a filled hand leaves the click for the caller's next step, such as the capture in
  // click_bear.
  if (!clicker.get_wielded_item().empty() || clicker.name() != mob.owner) return false;

  if (clicker.get_player_control().sneak)
    mob.order = Order::free;
  else
    mob.order = mob.order == Order::follow ? Order::stand : Order::follow;
  // State and speed follow from the new order. From free, one click gives follow at speed 3, the
  // next gives stand at the usual speed, and a sneaking click gives free, walking at the usual
  // speed.
  mob.state = mob.order == Order::stand ? MobState::stand : MobState::walk;
  mob.walk_velocity = mob.order == Order::follow ? FOLLOWING_VELOCITY : usual_walk_velocity;
  return true;
}

bool feed_ruminant(Mob& mob, Player& clicker) {
  // Leaves before the count is read. Otherwise a mob already at 7 would get its produce back from
  // a click that fed it nothing.
  if (!mob.mobs().feed_tame(mob, clicker, {.feed_count = RUMINANT_CYCLE})) return false;
  // The last feeding of a cycle empties the count, so it is the one before that tells.
  if (mob.food >= RUMINANT_CYCLE - 1) renew_produce(mob);
  return true;
}

bool ruminate(Mob& mob, NodePos, Node, Node) {
  // Counts first, then compares: a mob at 7 reaches 8, goes back to 0 and is renewed.
  if (++mob.food >= RUMINANT_CYCLE) {
    mob.food = 0;
    renew_produce(mob);
  }
  return true;
}

}  // namespace loam::mobs_animal
