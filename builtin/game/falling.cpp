/*
 * Decides when nodes lose their hold and turns them into falling entities or dropped items.
 * Placing, digging or punching a node starts a walk over its surroundings, and wherever a check
 * changes the map, the walk goes on from there. Each check reads the live map, so its answer
 * depends on what earlier steps have removed. A falling entity that lands starts the walk again.
 */
#include "builtin/game/falling.h"

#include <algorithm>

#include "builtin/game/facing.h"
#include "builtin/game/falling_node.h"
#include "builtin/game/init.h"
#include "builtin/game/item_entity.h"
#include "builtin/game/node_drops.h"

namespace loam {
namespace {

constexpr NodePos SIDES[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// The node above comes last, so that everything over a position falls in the same walk.
constexpr NodePos WALK[] = {
    {-1, -1, 0}, {1, -1, 0}, {0, -1, -1}, {0, -1, 1}, {0, -1, 0}, {-1, 0, 0},
    {1, 0, 0},   {0, 0, 1},  {0, 0, -1},  {0, 0, 0},  {0, 1, 0},
};

// A wallmounted node needs a walkable node on the side its param2 names, or above it when the
// value names no side. Other attached nodes need one below.
bool check_attached_node(const Map& map, NodePos pos, Node node) {
  const NodePos toward_support = is_wallmounted(node.def->paramtype2)
                                     ? wallmounted_to_dir(node.param2).value_or(NodePos{0, 1, 0})
                                     : NodePos{0, -1, 0};
  return map.get_node(pos + toward_support).def->walkable;
}

bool is_held_from_a_side(const Map& map, NodePos pos) {
  return std::ranges::any_of(SIDES, [&](NodePos side) { return map.get_node(pos + side).def->walkable; });
}

bool has_room_to_fall(const Map& map, NodePos pos, Node node) {
  // With no known node below, the node stays where it is, so nothing falls into a part of the map
  // that is not there.
  const auto below = map.get_node_or_nil(pos.below());
  if (!below || !below->def->registered) return false;
  // A floating node stops over any liquid, even one it could replace.
  if (node.group("float") != 0 && below->def->liquidtype != LiquidType::none) return false;
  // A node does not fall onto its own kind, so a pile of sand rests, unless the lower one is
  // leveled and has room for more. The last test still requires the node below to be passable or
  // replaceable.
  const bool can_top_up =
      below->def->leveled > 0 && map.get_node_level(pos.below()) < map.get_node_max_level(pos.below());
  return (below->id != node.id || can_top_up) && (!below->def->walkable || below->def->buildable_to);
}

}  // namespace

void drop_attached_node(Core& core, NodePos pos) {
  const Node node = core.map.get_node(pos);
  // The drops are worked out while the node is still in the map, as to_node_drops is given its
  // position.
  const auto drops = to_node_drops(core, get_node_drops(core, node, ""), pos, node);
  core.effects.play_node_sound(node.def->sounds.fall, pos);
  core.map.remove_node(pos);

  // Moves each drop a little off the centre on each axis: a fraction of 0.5 gives 0, and 0.9 gives
  // 0.2.
  const auto scatter = [&] { return core.random.fraction() / 2 - 0.25; };
  for (const NodeDrop& drop : drops) spawn_item(core, pos + Vec3{scatter(), scatter(), scatter()}, drop.stack);
}

bool spawn_falling_node(Core& core, NodePos pos) {
  const Node node = core.map.get_node(pos);
  // The entity is created before the map is touched, so a refused spawn leaves the node in place.
  const Object* object = node.is_air() || node.is_ignore() ? nullptr : core.objects.add_entity(pos, FALLING_NODE);
  auto* falling = object ? object->entity<FallingNode>() : nullptr;
  if (!falling) return false;

  core.effects.play_node_sound(node.def->sounds.fall, pos);
  // Level and metadata are read from the map, so this must come before the node is removed.
  falling->set_node(node, core.map.get_node_level(pos), core.map.get_meta(pos).to_table());
  core.map.remove_node(pos);
  return true;
}

bool check_single_for_falling(Core& core, NodePos pos) {
  const Map& map = core.map;
  const Node node = map.get_node(pos);
  // Falling is tried first and its outcome is final: if the spawn is refused, the attachments are
  // not checked in this call.
  if (node.group("falling_node") != 0 && has_room_to_fall(map, pos, node)) return spawn_falling_node(core, pos);
  if (node.group("attached_node") != 0 && !check_attached_node(map, pos, node)) {
    drop_attached_node(core, pos);
    return true;
  }
  for (const NodePos side : SIDES) {
    // A node in attached_node2 holds on as long as any of its four sides is walkable. At most one
    // is broken off per call; the walk comes back for the others.
    if (map.get_node(pos + side).group("attached_node2") == 0 || is_held_from_a_side(map, pos + side)) continue;
    drop_attached_node(core, pos + side);
    return true;
  }
  return false;
}

// Depth first, on a stack of its own: a column of sand can be as tall as the map.
void check_for_falling(Core& core, NodePos pos) {
  struct Visit {
    NodePos centre;
    size_t next = 0;
  };
  std::vector<Visit> stack{{pos}};
  while (!stack.empty()) {
    Visit& visit = stack.back();
    // The position is worked out before the stack changes, because a pop or a push makes the visit
    // reference invalid.
    const NodePos checked = visit.centre + WALK[visit.next];
    // A finished visit is popped before a new one is pushed. As the cell above is the last step,
    // climbing a column replaces one visit by the next and the stack does not grow with its
    // height.
    if (++visit.next == std::size(WALK)) stack.pop_back();
    if (check_single_for_falling(core, checked)) stack.push_back({checked});
  }
}

void load_falling(Core& core, BuiltinShared& builtin_shared) {
  builtin_shared.check_attached_node = hook(check_attached_node, core.map);

  // The entity starts invisible, and FallingNode::set_node shows it once it has a node to display.
  const ObjectProperties properties{
      .physical = true,
      .collide_with_objects = false,
      .visual = Visual::wielditem,
      .visual_size = {0.667, 0.667},
      .is_visible = false,
  };
  // Gravity is read once here, so entities made later share the value from load time.
  const auto create = [&core, gravity = movement_gravity(core.settings)] {
    return std::make_unique<FallingNode>(core, gravity);
  };
  core.register_entity(concat(':', FALLING_NODE), {.initial_properties = properties, .create = create});

  // The extra arguments are swallowed so that one function fits three callback lists with
  // different signatures.
  const auto check = [&core](NodePos pos, auto&&...) {
    check_for_falling(core, pos);
    return false;
  };
  core.register_on_placenode(check);
  core.register_on_dignode(check);
  core.register_on_punchnode(check);
}

}  // namespace loam
