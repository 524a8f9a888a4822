/*
 * Builds the use action for food and carries out the eating. The action shows particles and a
 * sound first, then passes the food to the do_item_eat hook, which is filled in at load only when
 * damage is enabled. That hook lets registered callbacks take over, and otherwise digest uses up
 * an item, hands out the replacement and applies the change of health.
 */
#include "builtin/game/eating.h"

#include "builtin/game/init.h"
#include "builtin/game/item_entity.h"

namespace loam {
namespace {

constexpr double MOUTH_HEIGHT = 1.3;

// The burst follows the look direction with a spread of 1 either way: a look.x of 0.6 gives x
// velocities from -0.4 to 1.6.
void show_eating(Effects& effects, Vec3 mouth, Vec3 look, const ItemDefinition* item) {
  effects.add_particlespawner({
      .amount = 20,
      .time = 0.1,
      .minpos = mouth,
      .maxpos = mouth,
      .minvel = {look.x - 1, 2, look.z - 1},
      .maxvel = {look.x + 1, 2, look.z + 1},
      .minacc = {0, -5, 0},
      .maxacc = {0, -9, 0},
      .texture = item ? item->inventory_image : "",
  });
  effects.sound_play("player_eat", {.pos = mouth, .gain = 0.3, .max_hear_distance = 10});
}

HandResult heal_by_food(Core& core, const Food& food, ItemStack stack, Object& user, const PointedThing& pointed) {
  // A callback that gives a result ends the eating here, with no item taken and no health changed.
  // The callbacks run before the test for an empty stack, so they must cope with one.
  if (auto result = run_callbacks(core.registered_on_item_eats, RunMode::until_true, food, stack, user, pointed))
    return result;
  if (stack.empty()) return {};
  return digest(core, food, std::move(stack), user, [&] { user.set_hp(user.get_hp() + food.hp_change); });
}

}  // namespace

// The action keeps its own copy of the food but only a reference to the core, which must outlive
// it.
ItemAction item_eat(Core& core, int hp_change, std::string replace_with_item, int poison) {
  return [&core, food = Food{hp_change, std::move(replace_with_item), poison}](
             ItemStack stack, Object* user, const PointedThing& pointed) -> HandResult {
    if (!user) return {};
    const Vec3 mouth = user->get_pos().raised(MOUTH_HEIGHT);
    if (!is_valid_pos(mouth)) return {};
    show_eating(core.effects, mouth, user->get_look_dir(), stack.definition());
    return core.do_item_eat ? core.do_item_eat(food, std::move(stack), *user, pointed) : std::nullopt;
  };
}

HandResult digest(Core& core, const Food& food, ItemStack stack, Object& user,
                  const std::function<void()>& take_effect) {
  stack.take_item();
  // The replacement is tried in three places: the stack in hand, then the main inventory, then the
  // ground at the user's feet. Eating the last item leaves the hand empty, so the replacement can
  // go there. A remainder of nothing spawns nothing.
  const ItemStack replacement = stack.add_item(core.stack(food.replace_with_item));
  user.set_wielded_item(stack);
  spawn_item(core, user.get_pos(), user.get_inventory().add_item("main", replacement));
  take_effect();
  // The hand is read again because the effect, or the adding to the inventory, may have changed it
  // since it was set.
  return user.get_wielded_item();
}

void load_eating(Core& core) {
  if (core.settings.is_on("enable_damage")) core.do_item_eat = hook(heal_by_food, core);
}

}  // namespace loam
