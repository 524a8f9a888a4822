/*
 * Builds each kind of bed from two nodes whose hooks keep them together. Placing checks the head's
 * cell, places the foot as an item and then sets the head; destroying either half swaps the other
 * to air, and digging the head is passed on to the foot. Clicks on either half reach the one
 * handler in BedApi with the foot's position. The halves find each other by name and by the
 * direction in param2, so both must carry the same param2.
 */
#include "beds/bed_api.h"

#include "builtin/game/facing.h"
#include "builtin/game/falling.h"
#include "builtin/game/placing.h"
#include "default/sounds.h"
#include "engine/api/item_name.h"

namespace loam::beds {
namespace {

constexpr std::string_view BOTTOM = "_bottom", TOP = "_top";

/// A bed goes into the pointed cell when that can be built over, and else in front of it; its head lies the way its
/// placer faces.
BedHalves<NodePos> cells_of_bed(const Map& map, const PointedThing& pointed, int facing) {
  const NodePos bottom = map.get_node(pointed.under).def->buildable_to ? pointed.under : pointed.above;
  return {bottom, bottom + facedir_to_dir(facing).value_or(NodePos())};
}

/// The hooks of one kind of bed.
struct Bed {
  // The counterpart must have the matching name and the same param2, so a half of a neighbouring
  // bed that faces another way is not taken for it. If the direction is invalid the step is zero,
  // the cell compared is the node's own, and the result is nothing.
  std::optional<NodePos> other_half(NodePos pos, Node half) const {
    const bool is_bottom = half.name() == bottom;
    const NodePos beside = is_bottom ? pos + toward_top(half) : pos - toward_top(half);
    const Node other = core.map.get_node(beside);
    if (other.name() != (is_bottom ? top : bottom) || other.param2 != half.param2) return {};
    return beside;
  }

  HandResult place(ItemStack stack, Object* placer, const PointedThing& pointed) const {
    // A pointed node that handles the right-click itself comes first, and no bed is placed.
    if (auto in_hand = rightclick_pointed_node(core, stack, placer, pointed)) return in_hand;
    if (!pointed.is_node()) return stack;

    const int facing = placer ? dir_to_facedir(placer->get_look_dir()) : 0;
    const auto [bottom_pos, top_pos] = cells_of_bed(core.map, pointed, facing);
    // The placing call below deals with the foot alone, so the head's cell is tested here, before
    // anything changes. The stack goes back whole when the head has no room or may not be put
    // there.
    if (!is_free(core.map, top_pos) || !may_change(core, top_pos, player_name(placer))) return stack;

    const Placement placed = core.item_place_node(std::move(stack), placer, pointed, {.param2 = facing});
    // The head is set only if the foot really landed in the cell worked out above; otherwise a
    // head would stand alone.
    if (placed.pos == bottom_pos) core.map.set_node(top_pos, top, facing);
    return placed.stack;
  }

  /// By a swap, which does not call back here.
  void remove_other_half(NodePos pos) const {
    // Reads the node at `pos` to learn its direction, so it must run while this half is still in
    // the map.
    if (const auto other = other_half(pos, core.map.get_node(pos))) core.map.swap_node(*other, "air");
  }

  /// Only the bottom drops the item, so that no bed ever gives two.
  void dig_top(NodePos pos, Node node, Object* digger) const {
    // A head without its foot is dug itself, so that it can still be removed.
    const NodePos dug = other_half(pos, node).value_or(pos);
    core.node_dig(dug, core.map.get_node(dug), digger);
  }

  // The head's cell was emptied by a plain swap, so what rested above it is checked for falling
  // here. The direction comes from the `node` passed in, because the foot is already gone from the
  // map.
  void after_digging_bottom(NodePos pos, Node node, const NodeMetadata&, Object*) const {
    nodeupdate(core, pos + toward_top(node));
  }

  HandResult click(NodePos pos, Node node, Object* clicker, ItemStack, const PointedThing&) const {
    // A foot counts even without its head, while a head without its foot does nothing.
    const auto bottom_pos = node.name() == bottom ? pos : other_half(pos, node);
    Player* player = as_player(clicker);
    // The handler is looked up at each click, so one that is replaced later also serves beds
    // registered before.
    if (bottom_pos && player && api.on_rightclick) api.on_rightclick(*bottom_pos, *player);
    return {};
  }

  ItemDefinition half(const std::vector<Tile>& tiles, Box shape) const {
    return {
        .drawtype = DrawType::nodebox,
        .tiles = tiles,
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .node_box = fixed_box(shape),
        .is_ground_content = false,
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
        .sounds = base::node_sound_wood_defaults(),
        .on_destruct = std::bind_front(&Bed::remove_other_half, *this),
        .on_rightclick = std::bind_front(&Bed::click, *this),
    };
  }

  // Each hook holds its own copy of this struct, so the names outlive register_bed(), but the Core
  // and the BedApi are references and must outlast the registered nodes.
  Core& core;
  const BedApi& api;
  std::string bottom, top;
};

}  // namespace

NodePos toward_top(Node half) { return facedir_to_dir(half.param2).value_or(NodePos()); }

std::optional<BedHalves<NodePos>> cells_of_bed(const Core& core, std::string_view name, const PointedThing& pointed,
                                               Vec3 look_dir) {
  if (!name.ends_with(BOTTOM) || !pointed.is_node()) return {};
  // "beds:bed_bottom" is a bed's item only if "beds:bed_top" exists too, which rules out other
  // items that happen to end in "_bottom".
  if (!core.content.find_item(concat(name.substr(0, name.size() - BOTTOM.size()), TOP))) return {};
  return cells_of_bed(core.map, pointed, dir_to_facedir(look_dir));
}

void BedApi::register_bed(std::string_view name, const BedDefinition& definition) {
  // The hooks compare names read from the map, so they get the registered form, while
  // register_node takes `name` as it was given.
  const std::string_view own_name = registered_name(name);
  const Bed bed{core_, *this, concat(own_name, BOTTOM), concat(own_name, TOP)};

  ItemDefinition bottom = bed.half(definition.tiles.bottom, definition.nodebox.bottom);
  bottom.description = definition.description;
  bottom.inventory_image = definition.inventory_image;
  bottom.wield_image = definition.wield_image;
  bottom.selection_box = fixed_box(definition.selectionbox);
  bottom.on_place = std::bind_front(&Bed::place, bed);
  bottom.after_dig_node = std::bind_front(&Bed::after_digging_bottom, bed);
  core_.register_node(concat(name, BOTTOM), std::move(bottom));

  ItemDefinition top = bed.half(definition.tiles.top, definition.nodebox.top);
  top.groups.set("not_in_creative_inventory", 1);
  top.drop = "";
  top.on_dig = std::bind_front(&Bed::dig_top, bed);
  core_.register_node(concat(name, TOP), std::move(top));

  core_.register_alias(own_name, bed.bottom);
  core_.register_craft(Shaped{bed.bottom, definition.recipe});
}

}  // namespace loam::beds
