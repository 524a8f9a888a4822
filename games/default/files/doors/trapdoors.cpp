/*
 * Registers a wooden and an iron trapdoor, each as a pair of nodes, closed and open, that replace
 * one another. A single toggle does the swap, reached by a click, by a sparvel effector or by
 * both, and it keeps the current state in the node's metadata. Since replacing a node clears its
 * metadata, the state is read before the swap and written after it.
 */
#include "doors/trapdoors.h"

#include "bluestone/sparvels/sparvels.h"
#include "default/sounds.h"

namespace loam::doors {
namespace {

// The name is that of the closed node and of the item that both nodes drop; the open node adds
// "_open". With opens_by_hand false, only the effector moves it.
struct Trapdoor {
  const char *name, *face, *edge;
  int flammable;
  bool opens_by_hand;
};

/// A frame with a cross in it, lying on the floor of its cell.
NodeBox closed_shape() {
  // Whole numbers are easier to line up; dividing by 16 turns -8 to -6 into -0.5 to -0.375, a
  // frame an eighth of a node thick.
  constexpr Box SIXTEENTHS[] = {{-8, -8, -8, -5, -6, 8}, {5, -8, -8, 8, -6, 8},  {-8, -8, -8, 8, -6, -5},
                                {-8, -8, 5, 8, -6, 8},   {-2, -8, -5, 2, -6, 5}, {-5, -8, -2, 5, -6, 2}};
  std::vector<Box> boxes;
  for (const Box& box : SIXTEENTHS) boxes.push_back({box.min / 16, box.max / 16});
  return fixed_boxes(boxes);
}

void toggle(Core& core, std::string_view closed_name, NodePos pos) {
  const MetaRef meta = core.map.get_meta(pos);
  // A trapdoor just placed has no state, which reads as 0, so its first toggle opens it.
  const bool opens = meta.get_int("state") != 1;
  play_door_sound(core.effects, pos, opens);

  const Node old = core.map.get_node(pos);
  Node turned = core.content.node(concat(closed_name, opens ? "_open" : ""), old.param2);
  // param1 and param2 are carried over, so the trapdoor keeps its facing.
  turned.param1 = old.param1;
  core.map.set_node(pos, turned);
  // Has to come after set_node. Written earlier, the state would be wiped, and the next toggle
  // would open an open trapdoor again instead of closing it.
  meta.set_int("state", opens);
}

void register_trapdoor(Core& core, const Trapdoor& kind) {
  // Copies the name's pointer, not the Trapdoor, which is a temporary of the caller. Accepting any
  // further arguments lets one lambda serve as both the click callback and the effector's action.
  const auto flip = [&core, name = kind.name](NodePos pos, auto&&...) {
    toggle(core, name, pos);
    return HandResult();
  };
  ItemDefinition open{
      .drawtype = DrawType::nodebox,
      .tiles = {kind.edge, kind.edge, kind.edge, kind.edge, kind.face, kind.face},
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::facedir,
      .node_box = fixed_box({-0.5, -0.5, 0.4, 0.5, 0.5, 0.5}),
      .stack_max = 0,
      .groups = {{"snappy", 1},
                 {"choppy", 2},
                 {"oddly_breakable_by_hand", 2},
                 {"sparvel_effector_on", 1},
                 {"flammable", kind.flammable},
                 {"door", 1}},
      .drop = kind.name,
      .sounds = base::node_sound_wood_defaults(),
      .extras = {sparvels::Effector{.action_on = flip}},
  };
  // Must precede the copy below, or the closed trapdoor wouldn't answer a click.
  if (kind.opens_by_hand) open.on_rightclick = flip;

  // Whatever isn't overridden here is shared with the open node, including the drop and the
  // effector.
  ItemDefinition closed = open;
  closed.description = "Trapdoor";
  closed.tiles = {kind.face, kind.face, kind.edge, kind.edge, kind.edge, kind.edge};
  closed.node_box = closed_shape();
  closed.stack_max = 16;
  closed.groups.set("mese", 1);

  core.register_node(kind.name, std::move(closed));
  core.register_node(concat(kind.name, "_open"), std::move(open));
}

}  // namespace

void register_trapdoors(Core& core) {
  register_trapdoor(core, {.name = "doors:trapdoor",
                           .face = "door_trapdoor.png",
                           .edge = "default_wood.png",
                           .flammable = 2,
                           .opens_by_hand = true});
  register_trapdoor(core, {.name = "doors:iron_trapdoor",
                           .face = "iron_trapdoor.png",
                           .edge = "default_steel_block.png",
                           .flammable = 0,
                           .opens_by_hand = false});

  // The parentheses make lists of three equal strings, while the braces list the strings
  // themselves. Six wood or a square of four iron therefore makes two trapdoors.
  const Names wood(3, "group:wood"), iron = {"group:iron", "group:iron", ""}, nothing(3);
  core.register_craft(Shaped{.output = "doors:trapdoor 2", .recipe = {wood, wood, nothing}});
  core.register_craft(Shaped{.output = "doors:iron_trapdoor 2", .recipe = {iron, iron, nothing}});
}

}  // namespace loam::doors
