/*
 * Takes over the core's handling of dug drops and of thrown items, and runs an item magnet from a
 * global step. Dug drops are given the very age that the magnet waits for, while thrown items keep
 * the age they spawn with. Both go through spawn_item, which can refuse.
 */
#include "drops/drops.h"

#include "builtin/game/item_entity.h"

namespace loam::drops {
namespace {

constexpr double CHEST_HEIGHT = 1.3;
constexpr double MAGNET_REACH = 2;
/// The magnet takes items older than this, which is the age that dug drops start with.
constexpr double COLLECTABLE_AGE = 1;
constexpr double THROW_SPEED = 5;

/// Claims an item in one step and picks it up in a later one.
void attract_items(Core& core, const Player& player) {
  const Vec3 target = player.get_pos().raised(CHEST_HEIGHT);
  for (Object* near : core.objects.get_objects_inside_radius(target, MAGNET_REACH)) {
    auto* item = near->entity<ItemEntity>();
    // Room is checked before the item is claimed, so a full inventory pulls nothing in.
    if (!item || item->age <= COLLECTABLE_AGE || !player.get_inventory().room_for_item("main", item->stack())) continue;
    // The flag belongs to the item, not to a player: once it is set, whichever living player is in
    // reach on a later pass gets the item.
    if (!item->collectioner) {
      near->set_pos(target);
      item->collectioner = true;
    } else if (!item->stack().empty()) {
      item->give_to(player);
      core.effects.sound_play("item_drop_pickup", {.pos = player.get_pos(), .gain = 0.1, .max_hear_distance = 15});
    }
  }
}

void run_magnet(Core& core, double) {
  for (const Player* player : core.players.get_connected_players())
    if (player->get_hp() > 0) attract_items(core, *player);
}

void scatter(Core& core, NodePos pos, const ItemStack& stack) {
  ItemEntity* item = spawn_item(core, pos, stack);
  if (!item) return;
  Random& random = core.random;
  item->age = COLLECTABLE_AGE;
  item->object().set_velocity(NodePos{random.between(-3, 3), random.between(2, 5), random.between(-3, 3)});
}

void handle_node_drops(Core& core, NodePos pos, const std::vector<NodeDrop>& drops, Object*) {
  // take_item shrinks `left` before each spawn, so the loop ends even when spawns are refused. A
  // stack of 3 becomes three entities, or a single one with given_as_stack.
  for (const NodeDrop& drop : drops)
    for (ItemStack left = drop.stack; !left.empty();)
      scatter(core, pos, left.take_item(drop.given_as_stack ? 1 : left.count()));
}

ItemEntity* throw_out(Core& core, const ItemStack& stack, const Object* dropper, Vec3 pos) {
  if (!dropper) return spawn_item(core, pos, stack, random_fling(core.random));
  const Vec3 thrust = dropper->get_look_dir() * THROW_SPEED;
  // A dropper that is not a connected player adds no velocity of its own and is not recorded in
  // dropped_by.
  if (!core.players.get_player_by_name(dropper->get_player_name()))
    return spawn_item(core, pos.raised(1.5), stack, thrust);

  ItemEntity* item = spawn_item(core, pos.raised(CHEST_HEIGHT), stack, (thrust + dropper->get_velocity()).raised(2));
  if (item) item->dropped_by = dropper->get_player_name();
  return item;
}

HandResult item_drop(Core& core, ItemStack stack, Object* dropper, Vec3 pos) {
  return throw_out(core, stack, dropper, pos) ? HandResult(ItemStack()) : std::nullopt;
}

}  // namespace

void load(Core& core) {
  core.register_globalstep(hook(run_magnet, core));
  // Read once, at load; the magnet and the throwing are installed in creative mode too.
  if (!core.settings.is_on("creative_mode")) core.handle_node_drops = hook(handle_node_drops, core);
  core.item_drop = hook(item_drop, core);
}

}  // namespace loam::drops
