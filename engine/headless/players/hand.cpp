#include "engine/headless/players/hand.h"

#include <array>

#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/voxel_map.h"
#include "engine/headless/players/connected_player.h"
#include "engine/headless/screen.h"

namespace loam::headless {
namespace {

const ItemDefinition BLANK_ITEM;
const ToolCapabilities NO_CAPABILITIES;

PointedThing top_of(NodePos pos) {
  const NodePos tamed = to_node(pos);
  return {.type = PointedThing::Type::node, .under = tamed, .above = tamed.above()};
}

}  // namespace

Refusal Hand::dig(NodePos pos) {
  const PointedThing target = top_of(pos);
  if (world_.map.get_node(pos).is_air()) return "there is nothing to dig";
  if (Refusal refusal = punch(target)) return refusal;

  const Node node = world_.map.get_node(pos);
  if (node.is_air() || player_.get_hp() == 0) return {};
  if (!node.def->diggable) return concat(node.name(), " cannot be dug");
  if (!can_dig(node)) return concat("neither the wielded item nor the hand digs ", node.name());
  const ItemDefinition& hooks = hooks_of(node);
  if (hooks.on_dig) world_.blame.run_as(hooks.mod_origin, hooks.on_dig, pos, node, &player_);
  // The rules may turn the dig down, as at a protected place; then the node is still there, and nothing was dug.
  if (world_.map.get_node(pos).id != node.id) world_.effects.play_node_sound(node.def->sounds.dug, pos);
  return {};
}

bool Hand::can_dig(Node node) const {
  const auto digs = [&](const ItemDefinition& item) {
    return world_.content.get_dig_params(node.def->groups, capabilities_of(item)).diggable;
  };
  return !node.def->registered || digs(wielded()) || digs(item_or_blank(""));
}

Refusal Hand::punch(const PointedThing& target) {
  if (Refusal refusal = check(target)) return refusal;
  if (target.type == PointedThing::Type::object) {
    punch_object(*target.ref.get());
  } else if (target.is_node()) {
    const Node node = world_.map.get_node(target.under);
    // A punch at a node that the player can dig is where the digging begins, as a client hears it.
    if (node.def->diggable && can_dig(node)) world_.effects.play_node_sound(node.def->sounds.dig, target.under);
    const ItemDefinition& hooks = hooks_of(node);
    if (hooks.on_punch) world_.blame.run_as(hooks.mod_origin, hooks.on_punch, target.under, node, &player_, target);
  }
  return {};
}

void Hand::punch_object(Object& target) {
  const ToolCapabilities& tool = capabilities_of(wielded());
  const Vec3 direction = vector::direction(player_.get_pos(), target.get_pos());
  target.punch({
      .hitter = &player_,
      .time_from_last_punch = tool.full_punch_interval,
      .tool_capabilities = &tool,
      .direction = direction.is_finite() && direction != Vec3() ? direction : player_.get_look_dir(),
  });
}

Refusal Hand::click(const PointedThing& target) {
  if (Refusal refusal = check(target)) return refusal;
  if (target.type == PointedThing::Type::nothing) {
    apply(&ItemDefinition::on_secondary_use, target);
  } else if (target.is_node()) {
    const NodePos pos = target.under;
    const std::string form = world_.map.get_meta(pos).get_string("formspec");
    if (form.empty() || player_.get_player_control().sneak)
      place(target);
    else
      player_.show_form(node_form_name(pos), form);
  } else if (Entity* entity = target.ref.get()->get_entity()) {
    world_.blame.run_as(entity->definition().mod_origin, [&] { entity->on_rightclick(player_); });
  }
  return {};
}

void Hand::place(const PointedThing& target) {
  const Node under = world_.map.get_node(target.under), above = world_.map.get_node(target.above);
  const bool clicks_node = hooks_of(under).on_rightclick && !player_.get_player_control().sneak;
  const bool places_node = wielded().type == ItemType::node && !clicks_node;
  apply(&ItemDefinition::on_place, target);
  if (!places_node) return;

  // The node goes into the pointed cell when that can be built over, and else in front of it; a hook of its own may
  // choose the other cell, as a waterlily does on water. Where neither cell has changed, the rules placed nothing: the
  // place was protected, or the node did not fit there. Both change when a chest pairs with the one it was set against.
  auto cells = std::array{std::pair(target.under, under), std::pair(target.above, above)};
  if (!under.def->buildable_to) std::swap(cells[0], cells[1]);
  for (const auto& [pos, before] : cells) {
    const Node now = world_.map.get_node(pos);
    if (now.id == before.id && now.param2 == before.param2) continue;
    world_.effects.play_node_sound(now.def->sounds.place, pos);
    return;
  }
}

Refusal Hand::use(const PointedThing& target) {
  if (Refusal refusal = check(target)) return refusal;
  if (!wielded().on_use) return "the wielded item has no use";
  apply(&ItemDefinition::on_use, target);
  return {};
}

void Hand::apply(ItemAction ItemDefinition::*hook, const PointedThing& target) {
  const ItemDefinition& item = wielded();
  if (!(item.*hook)) return;
  HandResult result = world_.blame.run_as(item.mod_origin, item.*hook, player_.get_wielded_item(), &player_, target);
  if (result) player_.set_wielded_item(std::move(*result));
}

Refusal Hand::drop(int count) {
  const ItemDefinition& item = wielded();
  ItemStack kept = player_.get_wielded_item();
  const ItemStack dropped = kept.take_item(count);
  if (dropped.empty()) return "there is nothing to drop";
  if (!item.on_drop) return concat(dropped.name(), " cannot be dropped");

  // The items leave the slot first, so that whatever the hook does to the inventory, they exist once.
  player_.set_wielded_item(std::move(kept));
  const HandResult left = world_.blame.run_as(item.mod_origin, item.on_drop, dropped, &player_, player_.get_pos());
  ItemStack held = player_.get_wielded_item();
  ItemStack overflow = held.add_item(left.value_or(dropped));
  player_.set_wielded_item(std::move(held));
  player_.inventory().give(std::move(overflow));
  return {};
}

Refusal Hand::submit_node_form(NodePos pos, const Fields& fields) {
  if (Refusal refusal = check(top_of(pos))) return refusal;
  const ItemDefinition& node = *world_.map.get_node(pos).def;
  if (node.on_receive_fields) world_.blame.run_as(node.mod_origin, node.on_receive_fields, pos, fields, player_);
  return {};
}

Refusal Hand::check(const PointedThing& target) const {
  if (target.is_node() && world_.map.get_node(target.under).is_ignore()) return "that place is not loaded";
  if (target.type != PointedThing::Type::object) return {};
  if (!target.ref.get()) return "that object is gone";
  if (target.ref.get() == &player_) return "players cannot point at themselves";
  return {};
}

const ItemDefinition& Hand::item_or_blank(std::string_view name) const {
  const ItemDefinition* item = world_.content.find_item(name);
  return item ? *item : BLANK_ITEM;
}

const ItemDefinition& Hand::wielded() const {
  const ItemStack stack = player_.get_wielded_item();
  const ItemDefinition* item = stack.definition();
  return item ? *item : item_or_blank(stack.empty() ? "" : "unknown");
}

/// A node that is not registered has no hooks of its own. It borrows those of air, which are the defaults.
const ItemDefinition& Hand::hooks_of(Node node) const {
  return node.def->registered ? *node.def : item_or_blank("air");
}

const ToolCapabilities& Hand::capabilities_of(const ItemDefinition& item) const {
  const auto& capabilities = item.tool_capabilities ? item.tool_capabilities : item_or_blank("").tool_capabilities;
  return capabilities ? *capabilities : NO_CAPABILITIES;
}

}  // namespace loam::headless
