#include "bluestone/sparvels/sparvels.h"

#include <algorithm>

#include "default/sounds.h"

namespace loam::sparvels {
namespace {

constexpr const char *WIRE_OFF = "sparvels:wire_00000000_off", *WIRE_ON = "sparvels:wire_00000000_on";
constexpr const char *SWITCH_OFF = "sparvels:switch_off", *SWITCH_ON = "sparvels:switch_on";

}  // namespace

Rules rotate_rules(Rules rules, int quarter_turns) {
  for (NodePos& rule : rules)
    for (int turn = 0; turn < (quarter_turns & 3); ++turn) rule = {rule.z, rule.y, -rule.x};
  return rules;
}

Sparvels::Sparvels(Core& core)
    : mover(core, hook(&Sparvels::connect, *this)),
      core_(core),
      wires_(core.content.node_set({WIRE_OFF, WIRE_ON})),
      live_(core.content.node_set({WIRE_ON, SWITCH_ON})) {
  const auto register_conductor = [&](const char* name, const char* item, ItemDefinition node) {
    const bool on = std::string_view(name) != item;
    if (on) node.description.clear();
    node.groups = {{"dig_immediate", 3}, {on ? "not_in_creative_inventory" : "mese", 1}};
    node.drop = item;
    node.on_construct = [this](NodePos pos) { propagate(pos, false); };
    node.after_dig_node = [this, on](NodePos pos, auto&&...) { propagate(pos, on); };
    // For one that goes by other means than digging. It is still there now, so the signal goes a step later.
    // Whatever is live in its cell by then has already made itself heard.
    node.on_destruct = [this, on](NodePos pos) {
      core_.after(0, [this, on, pos] { propagate(pos, on || live_.contains(core_.map.get_node(pos))); });
    };
    core.register_node(name, std::move(node));
  };
  for (const bool on : {false, true}) {
    register_conductor(on ? WIRE_ON : WIRE_OFF, WIRE_OFF, wire(on));
    register_conductor(on ? SWITCH_ON : SWITCH_OFF, SWITCH_OFF, lever(on));
  }
  core.register_craft(Shaped{.output = SWITCH_OFF, .recipe = {{"default:stick"}, {"default:cobble"}}});

  core.register_on_placenode([this](NodePos pos, auto&&...) {
    connect(pos);
    return false;
  });
}

ItemDefinition Sparvels::wire(bool on) {
  return {
      .description = "Bluestone Wire",
      .drawtype = DrawType::raillike,
      .tiles = {on ? "sparvels_wire_on.png" : "sparvels_wire_off.png"},
      .inventory_image = "sparvels_wire_inv.png",
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -7. / 16, 0.5}),
      .walkable = false,
  };
}

ItemDefinition Sparvels::lever(bool on) const {
  const auto flip = [this, on](NodePos pos, auto&&...) {
    core_.map.swap_node(pos, on ? SWITCH_OFF : SWITCH_ON);
    propagate(pos, on);
    return HandResult();
  };
  return {
      .description = "Switch",
      .tiles = {on ? "sparvels_switch_on.png" : "sparvels_switch_off.png"},
      .sounds = base::node_sound_stone_defaults(),
      .on_rightclick = flip,
  };
}

void Sparvels::propagate(NodePos pos, bool was_on) const {
  Changes changes{{pos, was_on}};
  std::set<NodePos> visited;
  settle_wires(pos, changes, visited);
  for (const NodePos side : FACE_NEIGHBOURS) settle_wires(pos + side, changes, visited);
  notify_effectors(changes);
}

// All the wires that hang together are on when any of them touches a switch that is on.
void Sparvels::settle_wires(NodePos start, Changes& changes, std::set<NodePos>& visited) const {
  Map& map = core_.map;
  std::vector<NodePos> net;
  bool powered = false;
  const auto reach = [&](NodePos pos) {
    const Node node = map.get_node(pos);
    if (!wires_.contains(node))
      powered |= live_.contains(node);
    else if (visited.insert(pos).second)
      net.push_back(pos);
  };
  reach(start);
  for (size_t next = 0; next < net.size(); ++next)
    for (const NodePos side : FACE_NEIGHBOURS) reach(net[next] + side);

  for (const NodePos pos : net) {
    if (live_.contains(map.get_node(pos)) == powered) continue;
    changes.emplace(pos, !powered);
    map.swap_node(pos, powered ? WIRE_ON : WIRE_OFF);
  }
}

void Sparvels::notify_effectors(const Changes& changes) const {
  std::map<NodePos, bool> due;
  for (const auto& [changed, was_on] : changes) {
    for (int cell = 0; cell < 27; ++cell) {
      const NodePos pos = changed + NodePos{cell % 3 - 1, cell / 3 % 3 - 1, cell / 9 - 1};
      if (const bool on = has_signal(pos); on != has_signal(pos, changes)) due[pos] = on;
    }
  }
  for (const auto& [pos, on] : due) act(pos, on);
}

bool Sparvels::has_signal(NodePos pos, const Changes& as_before) const {
  const Node node = core_.map.get_node(pos);
  const auto* effector = node.def->extras.find<Effector>();
  if (!effector) return false;
  const auto is_live = [&](NodePos offset) {
    const bool* was_on = lookup(as_before, pos + offset);
    return was_on ? *was_on : live_.contains(core_.map.get_node(pos + offset));
  };
  return effector->rules ? std::ranges::any_of(effector->rules(node), is_live)
                         : std::ranges::any_of(FACE_NEIGHBOURS, is_live);
}

void Sparvels::connect(NodePos pos) const { act(pos, has_signal(pos)); }

void Sparvels::act(NodePos pos, bool on) const {
  const Node node = core_.map.get_node(pos);
  const auto* effector = node.def->extras.find<Effector>();
  if (!effector) return;
  if (const auto& action = on ? effector->action_on : effector->action_off) action(pos, node);
}

}  // namespace loam::sparvels
