// What eating does.
#include <algorithm>

#include "builtin/game/eating.h"
#include "hunger/hunger.h"

namespace loam::hunger {
namespace {

/// Takes a hit point a second, but never the last.
void poison(Core& core, ObjectRef victim, int seconds) {
  // Ends the chain, and makes a meal without poison cost nothing.
  if (seconds <= 0) return;
  // Keeps a reference that is looked up again, since the victim may be gone a second later. Each
  // run books the next: 3 seconds of poison bite after 1, 2 and 3 seconds.
  core.after(1, [&core, victim, seconds] {
    Object* object = victim.get();
    // Without the test for 0, the max below would lift a dead victim back to 1.
    if (!object || object->get_hp() == 0) return;
    object->set_hp(std::max(1, object->get_hp() - 1));
    poison(core, victim, seconds - 1);
  });
}

}  // namespace

void Hunger::register_food() { food["default:apple_gold"] = {.heal = 4}; }

HandResult Hunger::eat(const Food& meal, ItemStack stack, Object& user, const PointedThing& pointed) {
  if (auto result = run_callbacks(core_.registered_on_item_eats, RunMode::until_true, meal, stack, user, pointed))
    return result;
  if (stack.empty()) return {};

  const FoodEffect* effect = lookup(food, stack.name());
  Player* player = user.as_player();
  // Whoever knows no hunger is healed by food instead.
  const int saturation = player ? std::max(0, meal.hp_change) : 0;
  // For a meal of 6 a player gets 6 saturation and no health, while another creature gets 6
  // health. A meal of -3 takes 3 health from either.
  const int hp_change = meal.hp_change - saturation + (effect ? effect->heal : 0);
  return digest(core_, meal, std::move(stack), user, [&] {
    // The cap keeps a huge food value from overflowing the sum before update_hunger clamps it.
    if (player) update_hunger(*player, read(*player) + std::min(saturation, HUNGER_MAX));
    user.set_hp(user.get_hp() + hp_change);
    poison(core_, user.ref(), meal.poison);
  });
}

}  // namespace loam::hunger
