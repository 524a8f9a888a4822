/*
 * Puts nodes into the world and hands back what is left of the stack. item_place first offers the
 * click to the pointed node, and goes on to core.item_place_node only when no hook took it. That
 * step picks a cell, checks protection, settles param2, sets the node and then runs the callbacks;
 * a refusal on the way returns the stack without a position. load_placing has to install the hooks
 * before rotate_node or item_place can work.
 */
#include "builtin/game/placing.h"

#include "builtin/game/actor_log.h"
#include "builtin/game/facing.h"
#include "builtin/game/init.h"
#include "support/position_text.h"

namespace loam {
namespace {

/// The cell that the new node goes into, when there is one.
std::optional<NodePos> find_target(const Map& map, const PointedThing& pointed, const ActorLog& log) {
  const auto under = map.get_node_or_nil(pointed.under), above = map.get_node_or_nil(pointed.above);
  if (!under || !above) {
    log(LogLevel::info, log.name(), " tried to place node in unloaded position ", pos_to_string(pointed.above));
    return {};
  }
  // The pointed node itself is tried first: one that can be built over is replaced, not built
  // upon.
  if (under->def->buildable_to) {
    log(LogLevel::info, "node under is buildable to");
    return pointed.under;
  }
  if (above->def->buildable_to) return pointed.above;
  log(LogLevel::info, log.name(), " tried to place node in invalid position ", pos_to_string(pointed.above),
      ", replacing ", above->name());
  return {};
}

int choose_facing(const ItemDefinition& item, const Object* placer, const PointedThing& pointed, const ActorLog& log) {
  // The direction runs from the new node to its support: (0, -1, 0) for one placed on a floor. It
  // needs no placer, so it comes before that check.
  if (is_wallmounted(item.paramtype2)) return dir_to_wallmounted(pointed.under - pointed.above);
  if (!placer || (item.paramtype2 != ParamType2::facedir && item.paramtype2 != ParamType2::colorfacedir)) return 0;
  const int facedir = dir_to_facedir(pointed.above - placer->get_pos());
  log(LogLevel::info, "facedir: ", facedir);
  return facedir;
}

/// The stack's palette index takes the place of the colour bits; the facing bits stay.
int with_color_of(const ItemStack& stack, int param2, ParamType2 paramtype2) {
  const auto palette_index = parse_int(stack.get_meta("palette_index"));
  if (!palette_index || !is_colored_paramtype(paramtype2)) return param2;
  // With the facing in the low five bits, index 70 and param2 3 give 64 + 3 = 67. Both
  // dereferences rely on the check for a coloured type above.
  return *strip_param2_color(*palette_index, paramtype2) + (param2 - *strip_param2_color(param2, paramtype2));
}

Placement item_place_node(Core& core, const BuiltinShared& builtin_shared, ItemStack stack, Object* placer,
                          const PointedThing& pointed, PlaceOptions options) {
  const ItemDefinition* item = stack.definition();
  if (!item || item->type != ItemType::node || !pointed.is_node()) return {stack};

  const ActorLog log(core, placer);
  const auto target = find_target(core.map, pointed, log);
  if (!target) return {stack};
  const std::string place = pos_to_string(*target);
  if (core.is_protected(*target, log.name())) {
    log(LogLevel::action, log.name(), " tried to place ", item->name, " at protected position ", place);
    core.record_protection_violation(*target, log.name());
    return {stack};
  }

  // Read before set_node overwrites it, since the registered callbacks are handed the old node.
  const Node old_node = core.map.get_node(*target);
  Node new_node = core.content.node(item->name, item->place_param2.value_or(0));
  // A fixed place_param2 overrides the caller's param2, the chosen facing and the stack's colour
  // alike.
  if (!item->place_param2) {
    const int facing = options.param2 ? *options.param2 : choose_facing(*item, placer, pointed, log);
    new_node = new_node.with_param2(with_color_of(stack, facing, item->paramtype2));
  }
  // The check is given the finished node, so it has to wait until param2 is settled.
  if (item->groups.value("attached_node") != 0 && !builtin_shared.check_attached_node(*target, new_node)) {
    log(LogLevel::action, "attached node ", item->name, " can not be placed at ", place);
    return {stack};
  }

  // "ignore" can be built over, but past the edge of the map nothing is set, and no item is spent on that.
  if (!is_valid_pos(*target)) return {stack};
  log(LogLevel::action, log.name(), " places node ", item->name, " at ", place);
  core.map.set_node(*target, new_node);

  // A true result from after_place_node or from the callbacks below keeps the item from being used
  // up. prevent_after_place skips only the former.
  bool keeps_item =
      item->after_place_node && !options.prevent_after_place && item->after_place_node(*target, placer, stack, pointed);
  // With |= these run even when the item is already kept; a short-circuiting || would skip them.
  keeps_item |=
      run_callbacks(core.registered_on_placenodes, RunMode::any, *target, new_node, placer, old_node, stack, pointed);
  if (!keeps_item) stack.take_item();
  return {stack, target};
}

Placement item_place(Core& core, ItemStack stack, Object* placer, const PointedThing& pointed,
                     std::optional<int> param2) {
  if (auto in_hand = placer ? rightclick_pointed_node(core, stack, placer, pointed) : std::nullopt) return {*in_hand};
  const ItemDefinition* item = stack.definition();
  if (!item || item->type != ItemType::node) return {stack};
  return core.item_place_node(std::move(stack), placer, pointed, {.param2 = param2});
}

/// The facedir whose top points along `axis`, a step to a face neighbour.
int facedir_with_top(NodePos axis) {
  // Facedir values go in fours for each direction of the top, so these are the six directions at
  // turn 0. A trunk set against the +x face of a node has the step (1, 0, 0) and gets 12.
  if (axis.z != 0) return axis.z > 0 ? 4 : 8;
  if (axis.x != 0) return axis.x > 0 ? 12 : 16;
  return axis.y < 0 ? 20 : 0;
}

}  // namespace

bool is_free(const Map& map, NodePos pos) {
  const Node node = map.get_node(pos);
  // "ignore" counts as something that can be built over, so an unloaded cell has to be ruled out
  // separately.
  return !node.is_ignore() && node.def->buildable_to;
}

bool may_change(const Core& core, NodePos pos, std::string_view name) {
  if (!core.is_protected(pos, name)) return true;
  core.record_protection_violation(pos, name);
  return false;
}

std::optional<ItemStack> rightclick_pointed_node(Core& core, const ItemStack& stack, Object* placer,
                                                 const PointedThing& pointed) {
  if (!pointed.is_node() || (placer && placer->get_player_control().sneak)) return {};
  const Node node = core.map.get_node(pointed.under);
  if (!node.def->on_rightclick) return {};
  // A hook that returns nothing leaves the hand as it was, but the result still holds a stack,
  // which tells item_place not to place.
  return core.blame.run_as(node.def->mod_origin, node.def->on_rightclick, pointed.under, node, placer, stack, pointed)
      .value_or(stack);
}

HandResult rotate_node(Core& core, ItemStack stack, Object* placer, const PointedThing& pointed) {
  // Going through item_place lets the pointed node's right-click hook come first, and the facedir
  // replaces the facing that placement would choose.
  return core.item_place(std::move(stack), placer, pointed, facedir_with_top(pointed.above - pointed.under)).stack;
}

void load_placing(Core& core, std::shared_ptr<const BuiltinShared> builtin_shared) {
  // The captured shared pointer keeps builtin_shared alive for as long as the hook exists.
  core.item_place_node = [&core, builtin_shared](ItemStack stack, Object* placer, const PointedThing& pointed,
                                                 PlaceOptions options) {
    return item_place_node(core, *builtin_shared, std::move(stack), placer, pointed, options);
  };
  core.item_place = hook(item_place, core);
  core.item_secondary_use = [](ItemStack stack, Object*, const PointedThing&) { return stack; };
}

}  // namespace loam
