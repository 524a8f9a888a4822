// How any door is placed, opened and dug.
#include "builtin/game/facing.h"
#include "builtin/game/placing.h"
#include "doors/doors.h"
#include "doors/trapdoors.h"

namespace loam::doors {
namespace {

/// By facing, the cell in which another door of its kind makes a door the mirrored one of a pair.
constexpr NodePos HINGE_SIDE[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};

// Identifies one of the four nodes that a door can consist of. The two halves in the world always
// share a variant when they are placed, and toggle changes them together.
struct Half {
  bool top;
  /// 1 or 2. Opening a door makes it the other one, turned by a quarter.
  int variant;

  Half partner() const { return {!top, variant}; }
  // 3 - 1 is 2 and 3 - 2 is 1, so toggling twice gives the same half again.
  Half toggled() const { return {top, 3 - variant}; }
  NodePos partner_of(NodePos pos) const { return top ? pos.below() : pos.above(); }
};

// For the door "doors:door_steel", the top half of variant 2 is "doors:door_steel_t_2". Placing,
// matching and registering all build names here, so they agree.
std::string name_of(std::string_view door, Half half) { return concat(door, half.top ? "_t_" : "_b_", half.variant); }

// The callbacks of the item and the nodes each keep a copy of this, made by std::bind_front. The
// copies still refer to the one Core, which must outlive them.
struct Door {
  Core& core;
  std::string name;
  bool only_placer_can_open;

  std::string name_of(Half half) const { return doors::name_of(name, half); }

  // Nothing is set until both cells have passed every check, so a refusal returns the stack as it
  // came and never leaves half a door.
  HandResult place(ItemStack stack, Object* placer, const PointedThing& pointed) const {
    if (!pointed.is_node()) return stack;
    const NodePos bottom = pointed.above, top = bottom.above();
    const std::string& placer_name = player_name(placer);
    if (core.is_protected(bottom, placer_name) || core.is_protected(top, placer_name)) return stack;
    // Comes before the test for free cells, so that a node which reacts to a click does so even
    // where a door wouldn't fit.
    if (const Node under = core.map.get_node(pointed.under); under.def->on_rightclick)
      return under.def->on_rightclick(pointed.under, under, placer, stack, pointed);
    if (!is_free(core.map, bottom) || !is_free(core.map, top) || !placer || !placer->is_player()) return stack;

    const int facing = dir_to_facedir(placer->get_look_dir());
    // Looks for the bottom half of either variant, since the name is matched only up to "_b_".
    // With facing 0 it checks the cell at x - 1: a door of the same kind there gives variant 2,
    // anything else variant 1.
    const int variant = contains(core.map.get_node(bottom + HINGE_SIDE[facing]).name(), name + "_b_") ? 2 : 1;
    for (const bool is_top : {false, true}) {
      core.map.set_node(is_top ? top : bottom, name_of({is_top, variant}), facing);
      // Must follow set_node, which clears a cell's metadata. Both halves get the name because
      // obeys reads it from whichever half is clicked or dug.
      if (only_placer_can_open) core.map.get_meta(is_top ? top : bottom).set_string(OWNER_KEY, placer_name);
    }
    if (!core.settings.is_on("creative_mode")) stack.take_item();
    return stack;
  }

  // Serves both for opening and as can_dig. Doors that anyone may open never look at the metadata.
  bool obeys(NodePos pos, const Object* actor) const {
    return !only_placer_can_open || core.map.get_meta(pos).get_string(OWNER_KEY) == player_name(actor);
  }

  // Gives nothing unless the other cell holds the matching half of the same door and variant, so
  // unrelated nodes above or below are left alone.
  std::optional<Node> find_partner(Half half, NodePos pos) const {
    const Node node = core.map.get_node(half.partner_of(pos));
    return node.name() == name_of(half.partner()) ? std::optional(node) : std::nullopt;
  }

  // Digging the partner calls this again for that half, but by then this cell no longer holds a
  // door, so it finds no partner and stops.
  void dig_partner(Half half, NodePos pos, Node, const NodeMetadata&, Object* digger) const {
    if (const auto partner = find_partner(half, pos)) core.node_dig(half.partner_of(pos), *partner, digger);
  }

  HandResult toggle(Half half, NodePos pos, Node, Object* clicker, const ItemStack&, const PointedThing&) const {
    if (!obeys(pos, clicker)) return {};
    if (const auto partner = find_partner(half, pos)) {
      // Both halves take their new facing from the partner's. Variant 1 at facing 3 becomes
      // variant 2 at (3 + 1) % 4 = 0, and the next click makes it variant 1 at (0 + 3) % 4 = 3
      // again.
      const int facing = (partner->param2 + (half.variant == 1 ? 1 : 3)) % 4;
      turn_into(half.partner().toggled(), half.partner_of(pos), facing);
      turn_into(half.toggled(), pos, facing);
    }
    const auto is_door = [&](NodePos side) { return contains(core.map.get_node(pos + side).name(), "door_"); };
    const bool on_the_right = is_door({1, 0, 0}) || is_door({0, 0, 1});
    // The last argument is true for the sound of opening, as in trapdoors.cpp. Without a door at x
    // + 1 or z + 1, leaving variant 1 counts as opening; beside one the sense is reversed, because
    // variant 2 may be the closed state in a pair.
    play_door_sound(core.effects, pos, on_the_right == (half.variant == 2));
    return {};
  }

  // set_node drops the metadata, so it is saved first and put back afterwards. Otherwise an owned
  // door would forget its owner at the first use.
  void turn_into(Half half, NodePos pos, int facing) const {
    const MetaRef meta = core.map.get_meta(pos);
    NodeMetadata kept = meta.to_table();
    core.map.set_node(pos, name_of(half), facing);
    meta.from_table(std::move(kept));
  }
};

// The last two tiles are the door's faces, one a mirror image of the other, and variant 2 swaps
// them. Only the bottom half drops the item, so digging a door, which removes both halves, yields
// one.
void register_half(const Door& door, const DoorDefinition& definition, Half half) {
  const auto& [front, side] = half.top ? definition.tiles_top : definition.tiles_bottom;
  const std::string mirrored = front + "^[transformfx";
  door.core.register_node(
      door.name_of(half),
      {
          .drawtype = DrawType::nodebox,
          .tiles = {side, side, side, side, half.variant == 1 ? front : mirrored, half.variant == 1 ? mirrored : front},
          .paramtype = ParamType::light,
          .paramtype2 = ParamType2::facedir,
          .node_box = fixed_boxes(half.top ? definition.node_box_top : definition.node_box_bottom),
          .selection_box = fixed_boxes(half.top ? definition.selection_box_top : definition.selection_box_bottom),
          .groups = definition.groups.with({{"not_in_creative_inventory", 1}}),
          .drop = half.top ? "" : door.name,
          .on_rightclick = std::bind_front(&Door::toggle, door, half),
          .can_dig = std::bind_front(&Door::obeys, door),
          .after_dig_node = std::bind_front(&Door::dig_partner, door, half),
      });
}

}  // namespace

// Expects the item's name without a suffix. Trapdoors and other items fail because they have no
// "_b_1" and "_t_1" nodes.
bool is_door(const Content& content, std::string_view name) {
  return content.find_item(name_of(name, {false, 1})) && content.find_item(name_of(name, {true, 1}));
}

void register_door(Core& core, const std::string& name, const DoorDefinition& definition) {
  const Door door{core, name, definition.only_placer_can_open};
  core.register_craftitem(name, {
                                    .description = definition.description,
                                    .inventory_image = definition.inventory_image,
                                    .stack_max = 1,
                                    .on_place = std::bind_front(&Door::place, door),
                                });
  // Registers all four nodes, since opening a door replaces its nodes with those of the other
  // variant.
  for (const int variant : {1, 2})
    for (const bool top : {false, true}) register_half(door, definition, {top, variant});
}

}  // namespace loam::doors
