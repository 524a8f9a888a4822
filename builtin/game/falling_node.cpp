/*
 * Carries a node through the air as an entity and puts it back into the map. It gets its node
 * either from set_node or from saved data on activation, and each step then looks at the cell
 * beneath to decide whether to go on, land or give up. Landing clears the cell, writes the node
 * and its metadata, and has the surroundings checked for further falls. The snapshot writes the
 * form that activation reads.
 */
#include "builtin/game/falling_node.h"

#include "builtin/game/falling.h"
#include "builtin/game/item_entity.h"
#include "builtin/game/node_drops.h"
#include "support/record.h"

namespace loam {
namespace {

// How far beneath the entity's position the supporting node is looked for.
constexpr double BOTTOM_DEPTH = 0.7;
constexpr double LONGEST_FALL = 5;

// Item stacks are stored as text, and to_metadata parses them back; the two must keep the same
// keys.
Record to_record(const NodeMetadata& meta) {
  Record fields = Record::table(), inventory = Record::table();
  for (const auto& [key, value] : meta.fields) fields.set(key, value);
  for (const auto& [name, list] : meta.inventory) {
    Record stacks = Record::table();
    for (const ItemStack& stack : list.stacks) stacks.push_back(stack.to_string());
    inventory.set(name, std::move(stacks));
  }
  return Record().set("fields", std::move(fields)).set("inventory", std::move(inventory));
}

NodeMetadata to_metadata(const Core& core, const Record& saved) {
  NodeMetadata meta;
  // A field that is not text is left out, while a stack that is not text still takes up a slot, so
  // those after it keep their places.
  for (const auto& [key, value] : saved["fields"].fields())
    if (auto text = value.text()) meta.fields[key] = std::move(*text);
  for (const auto& [name, stacks] : saved["inventory"].fields())
    for (const Record& stack : stacks.items())
      meta.inventory[name].stacks.push_back(core.stack(stack.text().value_or("")));
  return meta;
}

}  // namespace

void FallingNode::set_node(Node node, int level, NodeMetadata meta) {
  node_ = node;
  level_ = level;
  // Worked out once here, because rests_on_liquid needs it at every step.
  floats_ = node.group("float") != 0;
  meta_ = std::move(meta);
  ObjectProperties& properties = object().edit_properties();
  properties.is_visible = true;
  properties.textures = {node.name()};
}

void FallingNode::on_activate(std::string_view staticdata, double) {
  object().set_armor_groups({{"immortal", 1}});

  // The older forms are the node's record alone, and its name alone.
  Record saved = deserialize(staticdata).value_or(Record());
  // Data that is not a table is taken as a bare node name. A table without a node entry is itself
  // the node's record, so the three forms are read alike from here on.
  if (!saved.is_table()) saved.set("name", staticdata);
  const Record& node = saved["node"].is_nil() ? saved : saved["node"];
  const std::string name = node["name"].text().value_or("");
  // A newly spawned entity has no saved node and waits for set_node. If none comes, the next step
  // removes it.
  if (name.empty()) return;

  Node carried = core_.content.node(name, node["param2"].integer().value_or(0));
  carried.param1 = static_cast<std::uint8_t>(node["param1"].integer().value_or(0));
  set_node(carried, node["level"].integer().value_or(0), to_metadata(core_, saved["meta"]));
}

std::string FallingNode::snapshot() const {
  // The fall time is not saved, so a reloaded entity starts its count again.
  if (!node_) return {};
  Record node;
  node.set("name", node_->name()).set("param1", node_->param1).set("param2", node_->param2).set("level", level_);
  return serialize(Record().set("node", std::move(node)).set("meta", to_record(meta_)));
}

void FallingNode::on_step(double dtime) {
  if (!node_) return object().remove();
  // Compared at each step, so gravity is restored if something else has changed the acceleration.
  if (const Vec3 fall{0, -gravity_, 0}; object().get_acceleration() != fall) object().set_acceleration(fall);

  const Vec3 pos = object().get_pos();
  const NodePos bottom = to_node(pos.raised(-BOTTOM_DEPTH));
  const auto below = core_.map.get_node_or_nil(bottom);
  // An "ignore" node ends the entity without drops, whereas a cell with no node known lets it fall
  // on.
  if (below && below->is_ignore()) return object().remove();
  if (below && (below->def->walkable || rests_on_liquid(*below))) return land(bottom, *below);

  // Standing still with no support found means it is caught on something beside the cell below, so
  // it is moved to the middle of its own cell.
  if (object().get_velocity() == Vec3{}) object().set_pos(vector::round(pos));
  timer_ += dtime;
  // After more than 5 seconds the node becomes an item made from its name alone; its metadata is
  // not carried over.
  if (timer_ <= LONGEST_FALL) return;
  spawn_item(core_, object().get_pos(), node_->name());
  object().remove();
}

void FallingNode::land(NodePos bottom, Node below) {
  Map& map = core_.map;
  if (below.def->leveled > 0 && below.id == node_->id) {
    // Landing on its own leveled kind adds to the level there, using the kind's default when none
    // is carried. A result of 0 ends the fall; any other lets the node be placed on top.
    if (map.add_node_level(bottom, level_ > 0 ? level_ : below.def->leveled) == 0) return object().remove();
  } else if (below.def->buildable_to && !rests_on_liquid(below)) {
    // A replaceable node is cleared and the entity stays, to fall into the freed cell on a later
    // step. A liquid it floats on is kept, and it lands above.
    map.remove_node(bottom);
    return;
  }

  const NodePos landing = bottom.above();
  // Must come before set_node, which would overwrite the old node without its drops or dig
  // callbacks.
  crush(landing);
  object().remove();
  if (node_->def->registered) {
    map.set_node(landing, *node_);
    // A node that carries nothing keeps what its on_construct has just written.
    if (!meta_.empty()) map.get_meta(landing).from_table(meta_);
    // In a protected place the node is broken into items straight away. It has to be in the map
    // first, since drop_attached_node reads it from there.
    if (core_.is_protected(landing, "")) return drop_attached_node(core_, landing);
    core_.effects.play_node_sound(node_->def->sounds.place, landing);
  }
  check_for_falling(core_, landing);
}

void FallingNode::crush(NodePos pos) {
  const Node crushed = core_.map.get_node(pos);
  // Air and liquids are simply overwritten by the landing node.
  if (crushed.is_air() || crushed.def->liquidtype != LiquidType::none) return;
  core_.map.remove_node(pos);
  // Replaceable nodes vanish without drops. The dig callbacks run for them too, with a null digger
  // that they must accept.
  if (crushed.def->registered && !crushed.def->buildable_to)
    for (const std::string& item : get_node_drops(core_, crushed, "")) spawn_item(core_, pos, item);
  core_.registered_on_dignodes.run(pos, crushed, nullptr);
}

}  // namespace loam
