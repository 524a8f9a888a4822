#include "bluestone/sparvels_pistons/pistons.h"

#include "bluestone/sparvels_pistons/stroke.h"
#include "default/sounds.h"

namespace loam::sparvels_pistons {
namespace {

using sparvels::Effector;
using sparvels::Rules;

constexpr double PLATE = 3. / 16, ROD = 2. / 16;
constexpr const char* TOP_IMAGE = "sparvels_piston_top.png";

/// One of the three ways a piston can point. In the tiles, "*" is the front face, and "R90" and the like a turn.
struct Orientation {
  /// The part of the node names that tells it.
  const char* infix;
  std::optional<NodePos> dir;
  Rules rules;
  Box extended, rod, plate;
  Names body_tiles, pusher_tiles;
};

std::vector<Orientation> orientations() {
  return {
      {
          .infix = "",
          .rules = piston_rules,
          .extended = {-0.5, -0.5, -0.5 + PLATE, 0.5, 0.5, 0.5},
          .rod = {-ROD, -ROD, -0.5 + PLATE, ROD, ROD, 0.5 + PLATE},
          .plate = {-0.5, -0.5, -0.5, 0.5, 0.5, -0.5 + PLATE},
          .body_tiles = {"top", "bottom", "left", "right", "back", "*"},
          .pusher_tiles = {"pusher", "pusher", "pusher", "pusher", "pusher", "*"},
      },
      {
          .infix = "up_",
          .dir = NodePos{0, 1, 0},
          .rules = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {1, -1, 0}, {-1, -1, 0}, {0, -1, 1}, {0, -1, -1}},
          .extended = {-0.5, -0.5, -0.5, 0.5, 0.5 - PLATE, 0.5},
          .rod = {-ROD, -0.5 - PLATE, -ROD, ROD, 0.5 - PLATE, ROD},
          .plate = {-0.5, 0.5 - PLATE, -0.5, 0.5, 0.5, 0.5},
          .body_tiles = {"*", "back", "left R270", "right R90", "bottom", "top R180"},
          .pusher_tiles = {"*", "pusher", "pusher R270", "pusher R90", "pusher", "pusher R180"},
      },
      {
          .infix = "down_",
          .dir = NodePos{0, -1, 0},
          .rules = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, 1, -1}},
          .extended = {-0.5, -0.5 + PLATE, -0.5, 0.5, 0.5, 0.5},
          .rod = {-ROD, -0.5 + PLATE, -ROD, ROD, 0.5 + PLATE, ROD},
          .plate = {-0.5, -0.5, -0.5, 0.5, -0.5 + PLATE, 0.5},
          .body_tiles = {"back", "*", "left R90", "right R270", "bottom R180", "top"},
          .pusher_tiles = {"pusher", "*", "pusher R90", "pusher R270", "pusher R180", "pusher"},
      },
  };
}

std::vector<Tile> tiles_of(const Names& faces, std::string_view front) {
  std::vector<Tile> tiles;
  for (const std::string& face : faces) {
    const auto [part, turn] = first_word(face == "*" ? front : face);
    tiles.emplace_back(concat("sparvels_piston_", part, ".png", turn.empty() ? "" : "^[transform", turn));
  }
  return tiles;
}

/// The three nodes of one kind of piston.
class PistonKind {
 public:
  PistonKind(Core& core, sparvels::Mover& mover, const Orientation& orientation, bool sticky)
      : core_(core), mover_(mover), orientation_(orientation), sticky_(sticky) {}

  void register_nodes() const {
    core_.register_node(piston_.offname, retracted());
    core_.register_node(piston_.onname, extended());
    core_.register_node(piston_.pusher, pusher());
    register_stoppers(core_.map, mover_, piston_);
  }

 private:
  std::string name(std::string_view infix, std::string_view suffix) const {
    return concat("sparvels_pistons:piston_", infix, sticky_ ? "sticky" : "normal", suffix);
  }
  const char* plate_face() const { return sticky_ ? "pusher_front_sticky" : "pusher"; }

  ItemDefinition body(std::string_view front, Effector effector) const {
    effector.rules = [rules = orientation_.rules, turns = !orientation_.dir](Node node) {
      return sparvels::rotate_rules(rules, turns ? node.param2 : 0);
    };
    return {
        .tiles = tiles_of(orientation_.body_tiles, front),
        .inventory_image = TOP_IMAGE,
        .wield_image = TOP_IMAGE,
        .paramtype2 = ParamType2::facedir,
        .groups = {{"cracky", 3}, {"not_in_creative_inventory", 1}},
        .drop = name("", "_off"),
        .sounds = base::node_sound_wood_defaults(),
        .extras = {piston_, effector},
    };
  }

  ItemDefinition retracted() const {
    const auto push = [&map = core_.map, &mover = mover_](NodePos pos, Node node) { extend(map, mover, pos, node); };
    ItemDefinition node = body(plate_face(), {.action_on = push});
    if (orientation_.dir) return node;

    // The horizontal one is the item, from which the others are placed.
    node.description = sticky_ ? "Sticky Piston" : "Piston";
    node.inventory_image = node.wield_image = "";
    node.groups = {{"cracky", 3}, {"mese", 1}};
    node.drop = {};
    node.after_place_node = hook(orient, core_.map);
    return node;
  }

  ItemDefinition extended() const {
    const auto pull = [&core = core_, &mover = mover_](NodePos pos, Node node) { retract(core, mover, pos, node); };
    ItemDefinition node = body("on_front", {.action_off = pull});
    node.drawtype = DrawType::nodebox;
    node.paramtype = ParamType::light;
    node.node_box = fixed_box(orientation_.extended);
    node.after_dig_node = [&core = core_](NodePos pos, Node dug, auto&&...) { remove_pusher(core, pos, dug); };
    return node;
  }

  ItemDefinition pusher() const {
    return {
        .drawtype = DrawType::nodebox,
        .tiles = tiles_of(orientation_.pusher_tiles, plate_face()),
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .node_box = fixed_boxes({orientation_.rod, orientation_.plate}),
        .diggable = false,
        .extras = {Pusher{piston_.onname}},
    };
  }

  Core& core_;
  sparvels::Mover& mover_;
  const Orientation& orientation_;
  bool sticky_;
  Piston piston_{
      .offname = name(orientation_.infix, "_off"),
      .onname = name(orientation_.infix, "_on"),
      .dir = orientation_.dir,
      .pusher = name(concat(orientation_.infix, "pusher_"), ""),
      .sticky = sticky_,
      .piston_down = orientation_.dir ? "" : name("down_", "_off"),
      .piston_up = orientation_.dir ? "" : name("up_", "_off"),
  };
};

}  // namespace

void load(Core& core, sparvels::Sparvels& sparvels) {
  for (const Orientation& orientation : orientations())
    for (const bool sticky : {false, true}) PistonKind(core, sparvels.mover, orientation, sticky).register_nodes();

  core.register_craft(Shaped{
      .output = "sparvels_pistons:piston_normal_off",
      .recipe = {{"group:wood", "group:wood", "group:wood"},
                 {"default:cobble", "default:steel_ingot", "default:cobble"},
                 {"default:cobble", "default:bluestone_dust", "default:cobble"}},
  });
  core.register_craft(Shaped{
      .output = "sparvels_pistons:piston_sticky_off",
      .recipe = {{"sparvels_materials:glue"}, {"sparvels_pistons:piston_normal_off"}},
  });
}

}  // namespace loam::sparvels_pistons
