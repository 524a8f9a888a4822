#include "bluestone/sparvels/mover.h"

#include "builtin/game/falling.h"
#include "builtin/game/placing.h"

namespace loam::sparvels {
namespace {

bool is_tied_to_its_place(const ItemDefinition& node) { return node.on_destruct || node.can_dig || !node.diggable; }

}  // namespace

Mover::Mover(Core& core, std::function<void(NodePos)> on_arrival) : core_(core), on_arrival_(std::move(on_arrival)) {
  register_stopper("default:bedrock", [](auto&&...) { return true; });
}

void Mover::register_stopper(std::string_view name, StopperTest test) {
  stoppers_.insert_or_assign(std::string(name), std::move(test));
}

std::optional<MoveList> Mover::push(NodePos first, NodePos dir, int limit) const {
  MoveList moves;
  for (NodePos pos = first;; pos = pos + dir) {
    const Node node = core_.map.get_node(pos);
    if (node.is_ignore()) return {};
    if (node.def->buildable_to) break;
    if (std::ssize(moves) >= limit) return {};
    moves.push_back({pos, node, pos + dir});
  }
  if (is_stopped(moves, dir)) return {};
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) carry(*move);
  return moves;
}

MoveList Mover::pull(NodePos cell, NodePos dir) const {
  const Node beyond = core_.map.get_node(cell + dir);
  MoveList moves{{cell + dir, beyond, cell}};
  if (!is_free(core_.map, cell) || beyond.def->buildable_to || is_stopped(moves, dir)) return {};
  carry(moves.front());
  return moves;
}

bool Mover::is_stopped(const MoveList& moves, NodePos dir) const {
  for (size_t index = 0; index < moves.size(); ++index) {
    const Node node = moves[index].node;
    const StopperTest* test = lookup(stoppers_, node.name());
    if (test ? (*test)(node, dir, moves, index) : is_tied_to_its_place(*node.def)) return true;
  }
  return false;
}

void Mover::carry(const Move& move) const {
  Map& map = core_.map;
  map.remove_node(move.destination);
  map.swap_node(move.destination, move.node);
  map.get_meta(move.destination).from_table(map.get_meta(move.pos).to_table());
  if (const auto timer = map.get_node_timer(move.pos)) map.start_node_timer(move.destination, *timer);

  // Air first, so that clearing the cell runs no hook.
  map.swap_node(move.pos, "air");
  map.remove_node(move.pos);
}

void Mover::finish(const MoveList& moves) const {
  for (const Move& move : moves) {
    nodeupdate(core_, move.pos);
    nodeupdate(core_, move.destination);
    // Later, so that pistons that move each other cannot do so without end.
    core_.after(0, [this, pos = move.destination] { on_arrival_(pos); });
  }
}

}  // namespace loam::sparvels
