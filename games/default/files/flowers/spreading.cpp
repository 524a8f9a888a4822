// How flowers and mushrooms spread.
#include <algorithm>

#include "flowers/flowers.h"

namespace loam::flowers {
namespace {

constexpr int FLOWER_LIGHT = 13;
constexpr NodePos MEADOW_REACH = {4, 4, 4};
// The flower that spreads is in the searched area and counts too, so it may have at most six
// others around it. The area is 9 nodes along each axis.
constexpr size_t MOST_FLORA = 7;
constexpr size_t SEEDING_TRIES = 3;
constexpr int MUSHROOM_LIGHT = 3;
constexpr double NOON = 0.5;

struct FlowerSpread {
  Core& core;
  const NodeSet& flora = core.content.node_set({"group:flora"});
  const NodeSet& soil = core.content.node_set({"group:soil"});

  void operator()(NodePos pos, Node flower) const {
    Map& map = core.map;
    const Node ground = map.get_node(pos.below());
    // Comes before the light test, so a flower on such sand becomes a shrub even in the dark.
    if (ground.group("sand") == 1 && ground.name() != "default:sand") {
      map.set_node(pos, "default:dry_shrub");
      return;
    }
    if (!soil.contains(ground) || !is_lit(pos)) return;
    if (map.find_nodes_in_area(pos - MEADOW_REACH, pos + MEADOW_REACH, flora).size() > MOST_FLORA) return;

    const auto beds = map.find_nodes_in_area_under_air(pos - MEADOW_REACH, pos + MEADOW_REACH, soil);
    // With two beds there are two tries, and with none pick is not called on an empty list. A bed
    // may be picked twice. The crowd is not counted again between tries, so a meadow of 7 can grow
    // to 10 in one run.
    for (size_t tries = std::min(SEEDING_TRIES, beds.size()); tries > 0; --tries)
      if (const NodePos spot = core.random.pick(beds).above(); is_lit(spot)) map.set_node(spot, flower.name());
  }

  // Where the light is unknown the comparison is false, so the place counts as unlit.
  bool is_lit(NodePos pos) const { return core.map.get_node_light(pos) >= FLOWER_LIGHT; }
};

struct MushroomSpread {
  Core& core;
  const NodeSet& ground = core.content.node_set({"group:soil", "group:tree"});

  void operator()(NodePos pos, Node mushroom) const {
    Map& map = core.map;
    if (map.get_node_light(pos) == LIGHT_SUN) {
      map.remove_node(pos);
      return;
    }
    // Beds lie from two below to one above the mushroom, so the new one stands between one below
    // and two above it.
    const auto beds = map.find_nodes_in_area_under_air(pos - NodePos{1, 2, 1}, pos + NodePos{1, 1, 1}, ground);
    if (beds.empty()) return;
    const NodePos spot = core.random.pick(beds).above();
    if (is_always_dark(pos) && is_always_dark(spot)) map.set_node(spot, mushroom.name());
  }

  // Asks for the light at noon, so a place that is dark just by night does not pass. Unknown light
  // is taken as full sun and fails as well.
  bool is_always_dark(NodePos pos) const {
    return core.map.get_node_light(pos, NOON).value_or(LIGHT_SUN) <= MUSHROOM_LIGHT;
  }
};

}  // namespace

void Flowers::register_spreading() {
  // The default goes into the member before the ABM that calls through it is registered.
  flower_spread = FlowerSpread{core_};
  core_.register_abm({
      .label = "Flower spread",
      .nodenames = {"group:flora"},
      .interval = 13,
      .chance = 300,
      .action = [this](NodePos pos, Node node, ObjectCounts) { flower_spread(pos, node); },
  });

  mushroom_spread = MushroomSpread{core_};
  core_.register_abm({
      .label = "Mushroom spread",
      .nodenames = {"flowers:mushroom_brown", "flowers:mushroom_red"},
      .interval = 11,
      .chance = 150,
      .action = [this](NodePos pos, Node node, ObjectCounts) { mushroom_spread(pos, node); },
  });
}

}  // namespace loam::flowers
