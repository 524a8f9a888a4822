// Farmland: it gets wet near water, dries out without, and falls back to dirt when nothing grows on it.
#include "default/sounds.h"
#include "farming/farming.h"

namespace loam::farming {
namespace {

// Both searches use this reach: the one for water and the one for unloaded nodes that might hide
// water.
constexpr int WATER_REACH = 3;

Soil soil_from(const char* base) { return {.base = base, .dry = "farming:soil", .wet = "farming:soil_wet"}; }

// Both farmland nodes carry "default:dirt" as their base, so tilled grass ends up as plain dirt.
// The "field" group is what the ABM below selects, and `groups` adds "soil" and "wet" on top.
void register_farmland(Core& core, std::string_view name, const char* description, const char* top,
                       const Groups& groups) {
  core.register_node(
      name,
      {
          .description = description,
          .tiles = {top, "default_dirt.png"},
          .groups = groups.with({{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"grassland", 1}, {"field", 1}}),
          .drop = "default:dirt",
          .sounds = base::node_sound_dirt_defaults(),
          .extras = {soil_from("default:dirt")},
      });
}

struct Moisture {
  Map& map;
  const NodeSet &water, &unloaded;

  void operator()(NodePos pos, Node farmland, ObjectCounts) const {
    const Soil* soil = farmland.def->extras.find<Soil>();
    const auto above = map.get_node_or_nil(pos.above());
    // With no node loaded above, nothing can be decided, so the farmland stays as it is.
    if (!soil || soil->base.empty() || soil->dry.empty() || soil->wet.empty() || !above) return;
    if (const std::string* next = next_state(pos, *soil, farmland.group("wet"), *above)) map.set_node(pos, *next);
  }

  // Gives the name of the node to become, or null to stay. The order of the tests matters: a solid
  // node on top that is no plant turns even watered farmland back to its base.
  const std::string* next_state(NodePos pos, const Soil& soil, int wet, Node above) const {
    if (above.def->registered && above.def->walkable && above.group("plant") == 0) return &soil.base;
    if (map.find_node_near(pos, WATER_REACH, water)) return wet == 0 ? &soil.wet : nullptr;
    // The water may lie where nothing is loaded.
    if (map.find_node_near(pos, WATER_REACH, unloaded)) return nullptr;
    // Drying takes two passes: "wet" 1 first becomes dry soil, and a later pass turns that into
    // the base, unless a plant or seed stands above.
    if (wet == 1) return &soil.dry;
    return wet == 0 && above.group("plant") == 0 && above.group("seed") == 0 ? &soil.base : nullptr;
  }
};

}  // namespace

void Farming::register_soil() {
  // Each ground is its own base, while the dry and wet states are shared.
  for (const char* ground : {"default:dirt", "default:dirt_with_grass", "default:dirt_with_dry_grass"})
    core_.override_item(ground, [&](ItemDefinition& node) { node.extras.set(soil_from(ground)); });

  register_farmland(core_, "farming:soil", "Soil", "farming_soil.png", {{"soil", 2}});
  register_farmland(core_, "farming:soil_wet", "Wet Soil", "farming_soil_wet.png", {{"soil", 3}, {"wet", 1}});

  core_.register_abm({
      .label = "Farming soil",
      .nodenames = {"group:field"},
      .interval = 15,
      .chance = 4,
      .action = Moisture{core_.map, core_.content.node_set({"group:water"}), core_.content.node_set({"ignore"})},
  });
}

}  // namespace loam::farming
