// Draws dropped items to the players near them.
#include "builtin/game/init.h"
#include "builtin/game/item_entity.h"

namespace loam {
namespace {

constexpr double TARGET_HEIGHT = 1.3;
constexpr double REACH = 2;
constexpr double YOUNGEST_AGE = 0.5;
constexpr double PICK_UP_DELAY = 0.05;

// Runs PICK_UP_DELAY after the claim. Player and item are looked up afresh from their references,
// since either may be gone by then or the stack may have been emptied.
void pick_up(Core& core, ObjectRef player_ref, ObjectRef item_ref, Vec3 target) {
  const Player* player = player_ref.player();
  auto* item = item_ref.entity<ItemEntity>();
  if (!player || !item || item->stack().empty()) return;
  const double pitch = core.random.between(60, 100) / 100.0;
  core.effects.sound_play("item_drop_pickup", {.pos = target, .gain = 0.2, .max_hear_distance = 10, .pitch = pitch});
  // The inventory may have filled during the delay; what no longer fits stays in the entity.
  item->give_to(*player);
}

void collect_around(Core& core, const Player& player) {
  const Vec3 target = player.get_pos().raised(TARGET_HEIGHT);
  if (!is_valid_pos(target)) return;
  for (Object* near : core.objects.get_objects_inside_radius(target, REACH)) {
    auto* item = near->entity<ItemEntity>();
    // Passing over claimed items keeps a second pick-up from being scheduled. Absorbing another
    // stack sets age back to 0, so a grown stack waits its half second again.
    if (!item || item->collectioner || item->age <= YOUNGEST_AGE || item->stack().empty()) continue;
    // The whole stack must fit: 99 items with room for 98 stay where they are.
    if (!player.get_inventory().room_for_item("main", item->stack())) continue;
    near->set_pos(target);
    item->collectioner = true;
    core.after(PICK_UP_DELAY,
               [&core, by = player.ref(), claimed = near->ref(), target] { pick_up(core, by, claimed, target); });
  }
}

void collect(Core& core, double, std::span<const std::string> names) {
  for (const std::string& name : names)
    if (const Player* player = core.players.get_player_by_name(name); player && player->get_hp() > 0)
      collect_around(core, *player);
}

}  // namespace

void load_item_collection(Core& core) {
  // Forced in singleplayer, it runs at each step; otherwise it takes turns with the other unforced
  // callbacks.
  if (core.settings.get_bool("item_collection").value_or(true))
    core.register_playerstep(hook(collect, core), core.server.is_singleplayer());
}

}  // namespace loam
