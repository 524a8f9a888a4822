/*
 * Builds the default definition for an item type and copies its hooks into items that leave them
 * empty. The hooks hold references into the ItemActions passed in, so that object must outlive
 * every definition made or filled in from it.
 */
#include "builtin/game/definition_defaults.h"

namespace loam {
namespace {

template <class Function>
auto current(const Function& action) {
  // Captures the action by reference, so replacing it later changes what existing hooks do.
  return [&action](auto&&... args) { return action(std::forward<decltype(args)>(args)...); };
}

}  // namespace

ItemDefinition default_definition(ItemType type, const ItemActions& actions) {
  ItemDefinition defaults{.type = type};
  // Needs its own wrapper because `item_place` takes a fourth argument and returns more than the
  // stack this hook passes on.
  defaults.on_place = [&actions](ItemStack stack, Object* placer, const PointedThing& pointed) {
    return actions.item_place(std::move(stack), placer, pointed, std::nullopt).stack;
  };
  // A hook left unset here stays empty after `fill_in_hooks` too, as with `on_drop` for
  // `ItemType::none`.
  if (type != ItemType::none) defaults.on_drop = current(actions.item_drop);
  if (type != ItemType::node) defaults.on_secondary_use = current(actions.item_secondary_use);
  if (type == ItemType::tool) defaults.stack_max = 1;
  if (type == ItemType::node) {
    defaults.selection_box = NodeBox();
    defaults.on_punch = current(actions.node_punch);
    defaults.on_dig = current(actions.node_dig);
  }
  return defaults;
}

// Copies hooks only; `stack_max` and `selection_box` are not carried over.
void fill_in_hooks(ItemDefinition& item, const ItemDefinition& defaults) {
  if (!item.on_place) item.on_place = defaults.on_place;
  if (!item.on_drop) item.on_drop = defaults.on_drop;
  if (!item.on_secondary_use) item.on_secondary_use = defaults.on_secondary_use;
  if (!item.on_punch) item.on_punch = defaults.on_punch;
  if (!item.on_dig) item.on_dig = defaults.on_dig;
}

}  // namespace loam
