// Putting items into the world.
#include "builtin/game/init.h"
#include "builtin/game/item_entity.h"

namespace loam {
namespace {

// These three apply to drops by a player; other drops start at the given position with a random
// fling.
constexpr double DROP_HEIGHT = 1.2;
constexpr double DROP_SPEED = 4;
constexpr double DROP_LIFT = 2;

// An invalid position or a refused spawn gives no result, while success gives an empty stack, so a
// caller can tell them apart. A player standing still at height 10 and looking level along x
// releases the item at height 11.2 with velocity (4, 2, 0).
HandResult item_drop(Core& core, ItemStack stack, Object* dropper, Vec3 pos) {
  if (!is_valid_pos(pos)) return {};
  const bool by_player = dropper && dropper->is_player();
  ItemEntity* item = spawn_item(core, pos.raised(by_player ? DROP_HEIGHT : 0), stack);
  if (!item) return {};

  item->object().set_velocity(by_player
                                  ? (dropper->get_velocity() + dropper->get_look_dir() * DROP_SPEED).raised(DROP_LIFT)
                                  : random_fling(core.random));
  item->dropped_by = player_name(dropper);
  return ItemStack();
}

}  // namespace

// Null stands for an empty stack, a refused entity or one of another type, so callers must test
// it. The stack is set after the entity exists.
ItemEntity* spawn_item(Core& core, Vec3 pos, const ItemStack& stack) {
  const Object* object = stack.empty() ? nullptr : core.objects.add_entity(pos, ITEM_ENTITY);
  ItemEntity* item = object ? object->entity<ItemEntity>() : nullptr;
  if (item) item->set_item(stack);
  return item;
}

ItemEntity* spawn_item(Core& core, Vec3 pos, std::string_view item_string) {
  return spawn_item(core, pos, core.stack(item_string));
}

ItemEntity* spawn_item(Core& core, Vec3 pos, const ItemStack& stack, Vec3 velocity) {
  ItemEntity* item = spawn_item(core, pos, stack);
  if (item) item->object().set_velocity(velocity);
  return item;
}

// The stack is not split: unless the whole of it fits, the whole of it is spawned at the position.
// False means that the spawn failed.
bool give_or_drop(Core& core, const Object& receiver, const ItemStack& stack, Vec3 pos) {
  const InvRef inventory = receiver.get_inventory();
  if (!inventory.room_for_item("main", stack)) return spawn_item(core, pos, stack) != nullptr;
  inventory.add_item("main", stack);
  return true;
}

// Whole-number speeds, with the upward part positive so that the item hops before it falls.
Vec3 random_fling(Random& random) {
  return NodePos{random.between(-2, 2), random.between(2, 4), random.between(-2, 2)};
}

// Dividing by 9.0 gives fractional sideways speeds of at most about 1.11 either way; the caller
// picks the upward speed.
Vec3 random_toss(Random& random, double upward) {
  return {random.between(-10, 10) / 9.0, upward, random.between(-10, 10) / 9.0};
}

void load_dropping(Core& core) { core.item_drop = hook(item_drop, core); }

}  // namespace loam
