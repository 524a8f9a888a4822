/*
 * Carries out the two strokes of a piston and guards its two halves while other pistons move them.
 * Extending and retracting both take the direction from the node's definition and param2, swap the
 * body with param2 kept, and pass the list of moved nodes to the mover's finish. The stoppers
 * registered here look through the mover's list of moves for the other half.
 */
#include "bluestone/sparvels_pistons/stroke.h"

#include <algorithm>

#include "builtin/game/falling.h"

namespace loam::sparvels_pistons {
namespace {

using sparvels::MoveList;

// A hair more than 55 degrees, so that exactly 55 stays horizontal however it was rounded into radians.
constexpr double STEEP_PITCH = 55 * PI / 180 + 1e-12;

// Precondition: the body's definition has a Piston among its extras, because the pointer is
// dereferenced unchecked.
const Piston& piston_of(Node body) { return *body.def->extras.find<Piston>(); }

/// Whether the entry before or after `index` holds that node, with that param2 if one is given.
bool moves_beside(const MoveList& moves, size_t index, std::string_view name, std::optional<int> param2 = {}) {
  // The bounds test covers index + 1 past the end. Without param2 the node is compared with its
  // own value, so any orientation passes.
  const auto holds = [&](size_t at) {
    return at < moves.size() && moves[at].node.name() == name &&
           param2.value_or(moves[at].node.param2) == moves[at].node.param2;
  };
  return holds(index + 1) || (index > 0 && holds(index - 1));
}

// Searches the whole list by position, as a horizontal body moved sideways need not have its
// pusher as a neighbour in the list.
bool moves_with_own_pusher(const Map& map, const MoveList& moves, size_t index) {
  const Node body = moves[index].node;
  const NodePos front = moves[index].pos + piston_get_direction(piston_of(body).dir, body);
  return map.get_node(front).name() == piston_of(body).pusher && std::ranges::any_of(moves, [&](const auto& move) {
           return move.pos == front && move.node.param2 == body.param2;
         });
}

}  // namespace

// With param2 0 the front faces -Z, the one side that piston_rules leaves out; other values turn
// that vector.
NodePos piston_facedir_direction(Node node) { return sparvels::rotate_rules({{0, 0, -1}}, node.param2).front(); }

NodePos piston_get_direction(std::optional<NodePos> dir, Node node) {
  return dir ? *dir : piston_facedir_direction(node);
}

// The push comes first because the pusher needs the place at pos + dir. Without a result from it,
// the body stays retracted and no pusher is set.
void extend(Map& map, const sparvels::Mover& mover, NodePos pos, Node node) {
  const Piston& piston = piston_of(node);
  const NodePos dir = piston_get_direction(piston.dir, node);
  const auto moves = mover.push(pos + dir, dir, sparvels::PISTON_MAXIMUM_PUSH);
  if (!moves) return;
  map.set_node(pos, piston.onname, node.param2);
  map.set_node(pos + dir, piston.pusher, node.param2);
  mover.finish(*moves);
}

// The node passed in is the extended body, still used for the direction after the map already
// holds the retracted one. The pusher must go before the pull, which starts at the place it
// occupied.
void retract(Core& core, const sparvels::Mover& mover, NodePos pos, Node node) {
  const Piston& piston = piston_of(node);
  const NodePos dir = piston_get_direction(piston.dir, node);
  core.map.set_node(pos, piston.offname, node.param2);
  remove_pusher(core, pos, node);
  if (piston.sticky) mover.finish(mover.pull(pos + dir, dir));
}

void remove_pusher(Core& core, NodePos pos, Node node) {
  const NodePos front = pos + piston_get_direction(piston_of(node).dir, node);
  // Whatever else stands in front is left alone.
  if (core.map.get_node(front).name() != piston_of(node).pusher) return;
  core.map.remove_node(front);
  nodeupdate(core, front);
}

// A pitch of 60 degrees gives piston_down, -60 gives piston_up, and 40 changes nothing.
bool orient(Map& map, NodePos pos, Object* placer, ItemStack&, const PointedThing&) {
  const Player* player = as_player(placer);
  const auto* piston = map.get_node(pos).def->extras.find<Piston>();
  if (player && piston && std::abs(player->get_look_pitch()) > STEEP_PITCH)
    map.set_node(pos, player->get_look_pitch() > 0 ? piston->piston_down : piston->piston_up);
  return false;
}

void register_stoppers(const Map& map, sparvels::Mover& mover, const Piston& piston) {
  const bool vertical = piston.dir.has_value();
  // A stopper answers true to forbid the move. For the moves pusher, body, the pusher at index 0
  // finds its body at index 1 and lets the move pass.
  mover.register_stopper(piston.pusher, [vertical](Node pusher, NodePos, const MoveList& moves, size_t index) {
    const std::string& body = pusher.def->extras.find<Pusher>()->corresponding_piston;
    return !moves_beside(moves, index, body, vertical ? std::nullopt : std::optional<int>(pusher.param2));
  });
  // The map is held by reference and has to outlive the mover's stoppers.
  mover.register_stopper(piston.onname, [vertical, &map](Node body, NodePos, const MoveList& moves, size_t index) {
    return vertical ? !moves_beside(moves, index, piston_of(body).pusher) : !moves_with_own_pusher(map, moves, index);
  });
}

}  // namespace loam::sparvels_pistons
