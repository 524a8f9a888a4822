// The armor slots: a detached inventory that guards and mirrors the player's own list.
#include "builtin/game/item_entity.h"
#include "gorvane/armor.h"

namespace loam::gorvane {
namespace {

/// Players were once saved with a list for each element. What does not fit stays there.
void import_older_lists(const InvRef& own) {
  for (const std::string_view element : Armor::elements) {
    const std::string list = concat("armor_", element);
    own.set_stack(list, 0, own.add_item(ARMOR_LIST, own.get_stack(list, 0)));
  }
}

bool fits(const InvRef& slots, const InventoryTransfer& put) {
  const ItemDefinition* item = put.stack.definition();
  const bool would_pile_up = put.stack.stack_max() > 1 && slots.get_stack(put.list, put.index).stacks_with(put.stack);
  return item && covers(*item, put.index) && !would_pile_up;
}

double scatter_speed(Random& random) {
  const double speed = 1.0 / random.between(1, 5);
  return random.one_in(2) ? -speed : speed;
}

bool scatter(Core& core, Vec3 pos, const ItemStack& piece) {
  ItemEntity* item = spawn_item(core, pos, piece);
  if (!item) return false;
  Object& object = item->object();
  object.set_velocity({scatter_speed(core.random), object.get_velocity().y, scatter_speed(core.random)});
  return true;
}

}  // namespace

InvRef Armor::detached_of(const Player& player) const {
  return core_.inventories.detached(armor_inventory_name(player.name()));
}

void Armor::mirror_slots(const Player& player) const {
  const InvRef own = player.get_inventory(), shown = detached_of(player);
  for (int slot = 0; slot < ARMOR_SLOTS; ++slot) shown.set_stack(ARMOR_LIST, slot, own.get_stack(ARMOR_LIST, slot));
}

/// A client can reach its own list past the callbacks. A stale mirror would then copy or lose a piece, and stale
/// effects would protect a player who wears nothing. True when there was such a change.
bool Armor::catch_up(Player& player) const {
  const InvRef own = player.get_inventory(), shown = detached_of(player);
  for (int slot = 0; slot < ARMOR_SLOTS; ++slot) {
    if (own.get_stack(ARMOR_LIST, slot) == shown.get_stack(ARMOR_LIST, slot)) continue;
    mirror_slots(player);
    set_player_armor(player);
    return true;
  }
  return false;
}

void Armor::create_slots(Player& player) {
  const auto allow_put = [this](const InvRef& slots, const InventoryTransfer& put, Player& owner) {
    return !catch_up(owner) && fits(slots, put) ? 1 : 0;
  };
  const auto allow_take = [this](const InvRef&, const InventoryTransfer& take, Player& owner) {
    return catch_up(owner) ? 0 : take.stack.count();
  };
  const auto put_on = [this](const InvRef&, const InventoryTransfer& put, Player& owner) {
    owner.get_inventory().set_stack(ARMOR_LIST, put.index, put.stack);
    set_player_armor(owner);
  };
  // Only what was taken goes: it may have been laid on this very stack.
  const auto take_off = [this](const InvRef&, const InventoryTransfer& take, Player& owner) {
    ItemStack worn = owner.get_inventory().get_stack(ARMOR_LIST, take.index);
    worn.take_item(take.stack.count());
    owner.get_inventory().set_stack(ARMOR_LIST, take.index, std::move(worn));
    set_player_armor(owner);
  };
  const DetachedCallbacks callbacks{
      .allow_move = [](const InvRef&, const InventoryMove&, Player&) { return 0; },
      .allow_put = allow_put,
      .allow_take = allow_take,
      .on_put = put_on,
      .on_take = take_off,
  };
  core_.create_detached_inventory(armor_inventory_name(player.name()), callbacks, player.name())
      .set_size(ARMOR_LIST, ARMOR_SLOTS);

  player.get_inventory().set_size(ARMOR_LIST, ARMOR_SLOTS);
  import_older_lists(player.get_inventory());
  mirror_slots(player);
}

void Armor::strip_the_dead(Player& player) const {
  const InvRef own = player.get_inventory();
  for (int slot = 0; slot < ARMOR_SLOTS; ++slot)
    if (config.ARMOR_DESTROY || scatter(core_, player.get_pos(), own.get_stack(ARMOR_LIST, slot)))
      own.set_stack(ARMOR_LIST, slot, {});
  mirror_slots(player);
  set_player_armor(player);
}

}  // namespace loam::gorvane
