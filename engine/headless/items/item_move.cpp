/*
 * Moves or swaps stacks between two slots. move_items adds when the destination has any room,
 * swaps when a whole stack meets another kind, and refuses otherwise. Both ways ask the callbacks
 * first, look at the slots again, change them and only then report: as moves within one inventory,
 * or as takes and puts between two.
 */
#include "engine/headless/items/item_move.h"

#include <algorithm>

namespace loam::headless {
namespace {

struct Permit {
  int count = 0;
  bool leaves_source_full = false;
};

Permit ask(const SlotAccess& from, const SlotAccess& to, const ItemStack& offered) {
  if (from.shares_inventory_with(to)) return {std::min(offered.count(), from.allow_move(to, offered.count()))};
  const int may_put = std::min(offered.count(), to.allow_put(offered));
  if (may_put <= 0) return {};
  // The source is asked only about what the destination accepts: of 10 offered, if 6 may be put
  // and 4 of those taken, 4 go.
  const int may_take = from.allow_take(offered.peek_item(may_put));
  // Tested before the minimum below, because this is a marker and not a count.
  if (may_take == TAKE_WITHOUT_REMOVING) return {may_put, true};
  return {std::min(may_put, may_take)};
}

void add_to_slot(const SlotAccess& from, const SlotAccess& to, const ItemStack& offered) {
  const Permit permit = ask(from, to, offered);
  // The callbacks may have changed either slot.
  ItemStack source = from.stack();
  // The permit was for the offered kind, so it lapses if the source now holds another.
  if (!source.stacks_with(offered)) return;
  const ItemStack moved = source.take_item(std::min(permit.count, to.room_for(offered)));
  if (moved.empty()) return;

  // source is a copy that take_item has already reduced; not writing it back is what leaves the
  // slot full.
  if (!permit.leaves_source_full) from.set_stack(std::move(source));
  to.add(moved);

  if (from.shares_inventory_with(to)) return from.on_move(to, moved.count());
  from.on_take(moved);
  to.on_put(moved);
}

// A swap cannot be done in part, and a source that stays full would have no place for the stack
// coming back.
bool may_go_whole(const SlotAccess& from, const SlotAccess& to, const ItemStack& stack) {
  const Permit permit = ask(from, to, stack);
  return permit.count == stack.count() && !permit.leaves_source_full;
}

void swap_stacks(const SlotAccess& first, const SlotAccess& second) {
  const ItemStack going = first.stack(), coming = second.stack();
  if (!may_go_whole(first, second, going) || !may_go_whole(second, first, coming)) return;
  // Consent was given for exactly these stacks, so nothing is swapped if a callback has changed
  // either slot.
  if (first.stack() != going || second.stack() != coming) return;
  first.set_stack(coming);
  second.set_stack(going);

  if (first.shares_inventory_with(second)) {
    first.on_move(second, going.count());
    second.on_move(first, coming.count());
    return;
  }
  // Each slot hears what left it before what came, so that a callback that mirrors the slot ends up right.
  first.on_take(going);
  second.on_take(coming);
  second.on_put(going);
  first.on_put(coming);
}

}  // namespace

Refusal move_items(const SlotAccess& from, const SlotAccess& to, int count) {
  const ItemStack source = from.stack();
  if (source.empty()) return "that slot is empty";
  if (from.is_same_slot(to)) return {};

  if (to.room_for(source) > 0)
    add_to_slot(from, to, source.peek_item(count));
  else if (count >= source.count() && !to.stack().stacks_with(source))
    swap_stacks(from, to);
  else
    return "there is no room in that slot";
  return {};
}

}  // namespace loam::headless
