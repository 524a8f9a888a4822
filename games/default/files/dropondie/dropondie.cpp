/*
 * Hooks player death: unless creative mode is on, the player is told the rounded position, then
 * each stack of the main and craft lists is spawned there as an item entity and tossed.
 */
#include "dropondie/dropondie.h"

#include "builtin/game/item_entity.h"
#include "support/position_text.h"

namespace loam::dropondie {
namespace {

constexpr double UPWARD_SPEED = 5;

void scatter_inventory(Core& core, Player& player) {
  if (core.settings.is_on("creative_mode")) return;
  const Vec3 pos = player.get_pos();
  core.players.chat_send_player(player.name(), "last known coords were " + pos_to_string(vector::round(pos)));

  const InvRef inventory = player.get_inventory();
  for (const char* list : {"main", "craft"}) {
    for (int slot = 0; slot < inventory.get_size(list); ++slot) {
      // A stack whose spawn is refused stays in its slot.
      const ItemEntity* item = spawn_item(core, pos, inventory.get_stack(list, slot));
      if (!item) continue;
      item->object().set_velocity(random_toss(core.random, UPWARD_SPEED));
      // Emptied only once the spawn has succeeded, so a stack is neither doubled nor lost.
      inventory.set_stack(list, slot, {});
    }
  }
}

}  // namespace

void load(Core& core) { core.register_on_dieplayer(hook(scatter_inventory, core)); }

}  // namespace loam::dropondie
